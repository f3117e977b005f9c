#pragma once

#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <QTimer>

class QWidget;

// Records every real message box shown while it lives and presses its OK button.
class MessageBoxes {
public:
    struct Box {
        QString title;
        QString text;
        bool hasIcon;
        bool onlyOk;
        bool applicationModal;
        const QWidget* owner;  // the window it belongs to, if any
        QRect geometry;        // of the box and of its owner, on the screen
        QRect ownerGeometry;
        QIcon windowIcon;
        bool okHasIcon;
    };
    MessageBoxes();
    ~MessageBoxes();
    const QList<Box>& Seen() const { return seen_; }
    void Forget() { seen_.clear(); }

private:
    void AnswerOpenBox();
    QTimer timer_;
    QList<Box> seen_;
};
