#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include "shell/Application.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

// Every window drawn into the build tree, for a person to look at.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void typePicturesBesideTheProgram_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Normal", "Bug", "Dragon", "Dark", "Electric", "Fire", "Flying", "Fighting", "Ground",
                                 "Ghost", "Grass", "Ice", "Poison", "Psychic", "Rock", "Steel", "Water", "Cool", "Cute",
                                 "Beauty", "Smart", "Tough"})
            QTest::newRow(name) << QString(name);
    }
    void typePicturesBesideTheProgram() {
        QFETCH(QString, name);
        QImageReader reader(App::Path() + "/Images/Types/" + name + ".bmp");
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QVERIFY(!reader.read().isNull());
    }

    void renderEveryWindow() {
        TestProgram p;
        p.navigation.Show();
        p.navigation.Hideall();
        for (shell::Window* window : p.Windows()) {
            if (!window->Created()) window->Show();
            QVERIFY2(RenderToPng(*window, App::Path() + "/window-pictures"), window->ClassName());
        }
    }
};

CORVANTA_TEST_MAIN(PicturesTest)
#include "tst_Pictures.moc"
