#pragma once

#include <QString>

class QWidget;

// OK-only message boxes without an icon; each blocks every window until OK is pressed. The owner
// is the window whose action raised the box: the box stands centred over it.
void ErrorBox(const QString& message, QWidget* owner = nullptr);   // titled "Error!"
void NoticeBox(const QString& message, QWidget* owner = nullptr);  // titled with the application title
