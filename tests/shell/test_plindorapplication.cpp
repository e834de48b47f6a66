#include "shell/plindorapplication.h"

#include "shellfakes.h"

#include <gtest/gtest.h>

// The box of an unexpected error speaks the program's language from the
// moment the main window opened its language file, and English before it
// and after it closed, and for any text the file lacks.
TEST(PlindorApplication, TheUnexpectedErrorBoxSpeaksTheProgramsLanguage)
{
    const QString english
        = "An unexpected error occurred and the last action was not completed.\n\n"
          "What failed: std::bad_alloc\nWhere: QPushButton BtSave2\n\n"
          "Plindor goes on; files that were not saved are unchanged.";
    EXPECT_EQ(
        PlindorApplication::unexpectedErrorText("std::bad_alloc", "QPushButton BtSave2"), english);
    {
        ShellFixture fixture;
        fixture.writeConfig(
            "[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8() + "\r\n[Lang]\r\nSet=Ru\r\n");
        fixture.start();
        EXPECT_EQ(PlindorApplication::unexpectedErrorText("std::bad_alloc", "QPushButton BtSave2"),
            QStringLiteral("Произошла непредвиденная ошибка, последнее действие не выполнено.\n\n"
                           "Что не удалось: std::bad_alloc\nГде: QPushButton BtSave2\n\n"
                           "Plindor продолжает работу; файлы, которые не были сохранены, остались "
                           "прежними."));
        EXPECT_TRUE(PlindorApplication::unexpectedErrorText(QString(), "QTimer")
                        .contains(QStringLiteral("Что не удалось: неизвестная ошибка\n")));
    }
    EXPECT_EQ(
        PlindorApplication::unexpectedErrorText("std::bad_alloc", "QPushButton BtSave2"), english);

    // A language file without these keys leaves their English texts.
    PlindorApplication::setTexts([](const QString &key) {
        return key == QLatin1String("UnexpectedWhere") ? QStringLiteral("Où :") : QString();
    });
    EXPECT_EQ(PlindorApplication::unexpectedErrorText("std::bad_alloc", "QPushButton BtSave2"),
        QString(english).replace("Where:", "Où :"));
    PlindorApplication::setTexts({});
}
