/*
 * Tests the main dialog's start-up and closing through the shared MainDialog fixture: the messages
 * on a first start, restoring inputs from the profile file and saving them back, an odd or
 * unwritable profile, a missing start-up file, and the screenshot command. The tests start the
 * dialog, type into fields, read them back, and inspect or prepare the profile file through the
 * fixture's helpers. The recorded messages are counted after each start, so a test clears them
 * before starting again.
 */
#include <QCoreApplication>
#include <QImage>

#include "app/screenshotcommand.h"
#include "dialogfixture.h"

namespace {

using namespace std::string_literals;

// The text is written as bytes because the recorded messages hold byte strings.
constexpr const char* kDurationMessage = "Bitte geben Sie eine g\xc3\xbcltige Laufzeit ein!";

TEST_F(MainDialog, FirstStartShowsTheDurationMessageFourTimesThenEmptyFields)
{
    app::CPalvonDlg& dlg = Start();
    // An empty profile gives four duration warnings, and then the fields stay empty.
    ASSERT_EQ(m_messages.messages.size(), 4u);
    for (const RecordedMessage& message : m_messages.messages) {
        EXPECT_EQ(message.text, kDurationMessage);
        EXPECT_EQ(message.title, "Quorbel");
        EXPECT_EQ(message.icon, platform::MessageIcon::Warning);
    }
    EXPECT_TRUE(dlg.isVisible());
    for (const int id : {res::kIdcBetrag, res::kIdcLaufzeit, res::kIdcJahreszins, res::kIdcErsteRate})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(dlg.focusWidget(), &Field(res::kIdcBetrag));
}

TEST_F(MainDialog, ARestartBringsBackTheInputsExactlyAsTyped)
{
    Start();
    Type(res::kIdcLaufzeit, QStringLiteral("7"));
    Type(res::kIdcBetrag, QStringLiteral(u"1000 €"));
    Type(res::kIdcJahreszins, QStringLiteral(" 6,5 Prozent "));
    // Escape closes the dialog, and resetting it ends the object before the second start.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    m_dialog.reset();

    // Clearing the messages ensures the second start's messages are counted alone.
    m_messages.messages.clear();
    Start();
    EXPECT_EQ(Text(res::kIdcLaufzeit), "7");
    EXPECT_EQ(Text(res::kIdcBetrag), "1000 \xe2\x82\xac");
    EXPECT_EQ(Text(res::kIdcJahreszins), " 6,5 Prozent ");
    EXPECT_TRUE(m_messages.messages.empty());
    // The follow-up rate is computed from the restored text, unit words and spaces included.
    EXPECT_EQ(Text(res::kIdcFolgerate), "148,30") << "the results come from the restored inputs";
}

// The expectations trace how the profile is read. A key before any section is ignored. The section
// name matches regardless of case, and the first matching section wins, so JAHRESZINS does not
// come from [MAIN]. Spaces around key and value are trimmed, surrounding double or single quotes
// are stripped, the first of two equal keys wins (12, not 99), and the 5000 trailing bytes do not
// stop the start.
TEST_F(MainDialog, AProfileWithOddContentStartsAndReadsWhatWindowsWouldRead)
{
    WriteProfile("\xff\xfe\x00 Kopf ohne Abschnitt\r\nBETRAG=99\r\n[main]\r\n betrag = \"12,5\" \r\n"
                 "LAUFZEIT=12\r\nLAUFZEIT=99\r\nJAHRESZINS='\xe4'\r\n[MAIN]\r\nJAHRESZINS=1\r\n"s +
                 std::string(5000, 'x'));
    Start();
    EXPECT_EQ(Text(res::kIdcBetrag), "12,5");
    EXPECT_EQ(Text(res::kIdcLaufzeit), "12");
    EXPECT_EQ(Text(res::kIdcJahreszins), "\xe4");
    // The raw byte from the profile comes back unchanged through Text, while the field itself
    // shows it as this character.
    EXPECT_EQ(Field(res::kIdcJahreszins).text(), QStringLiteral(u"ä"));
}

TEST_F(MainDialog, AMissingStartupFileClosesTheWindowAfterItsMessageAndStillSaves)
{
    WriteProfile("[MAIN]\nLAUFZEIT=12\nBETRAG=1000\nJAHRESZINS=5\n[Andere]\nA=1\n");
    // This directory does not hold the start-up file.
    m_startupDirectory = m_dir.Slashed() + "leer/";
    app::CPalvonDlg& dlg = Start();
    ASSERT_EQ(m_messages.messages.size(), 1u);
    EXPECT_EQ(m_messages.messages[0].text,
              "Die Datei\n\n'" + m_startupDirectory + "berechnung1.dat'\n\nkonnte nicht gefunden werden!");
    EXPECT_EQ(m_messages.messages[0].title, "Fehler");
    EXPECT_EQ(m_messages.messages[0].icon, platform::MessageIcon::Error);

    Type(res::kIdcBetrag, QStringLiteral("2000"));
    // processEvents delivers the close that was posted after the message; the inputs are still
    // saved when the window closes.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Profile("BETRAG"), "2000");
    // Saving rewrites only its own keys, so the other section survives.
    EXPECT_EQ(platform::PrivateProfile(ProfileFile()).GetString("Andere", "A", ""), "1");
}

TEST_F(MainDialog, TheModalLoopEndsThroughThePostedCloseWhenTheStartupFileIsMissing)
{
    m_startupDirectory = m_dir.Slashed() + "leer/";
    app::CPalvonDlg dlg(Services());
    // The modal loop returns Rejected through the posted close.
    EXPECT_EQ(dlg.DoModal(), QDialog::Rejected);
    // Five messages: the four duration warnings, then the missing start-up file.
    EXPECT_EQ(m_messages.messages.size(), 5u) << "four duration messages, then the missing file";
    EXPECT_EQ(Profile("LAUFZEIT"), "");
}

// Only the first close writes the profile; the empty BETRAG shows that an empty field is written
// as empty.
TEST_F(MainDialog, TheProfileIsWrittenOnceWhenTheWindowCloses)
{
    Start();
    Type(res::kIdcLaufzeit, QStringLiteral("12"));
    m_dialog->close();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(Profile("LAUFZEIT"), "12");
    EXPECT_EQ(Profile("BETRAG"), "");

    // Later changes, closes and the end of the object write nothing more.
    WriteProfile("[MAIN]\nLAUFZEIT=von aussen\n");
    Type(res::kIdcLaufzeit, QStringLiteral("24"));
    m_dialog->reject();
    m_dialog.reset();
    // The second close and the destruction wrote nothing, so the value set from outside survives.
    EXPECT_EQ(Profile("LAUFZEIT"), "von aussen");
}

TEST_F(MainDialog, AnUnwritableProfileLosesTheInputsSilently)
{
    // A plain file where the profile directory should be makes the profile unwritable.
    TempDirectory::Write(m_dir.Path() / "config", "eine Datei statt eines Verzeichnisses");
    Start();
    const std::size_t messages = m_messages.messages.size();
    Type(res::kIdcLaufzeit, QStringLiteral("12"));
    m_dialog->reject();
    m_dialog.reset();
    // The failed write adds no message and leaves the file in the way untouched.
    EXPECT_EQ(m_messages.messages.size(), messages);
    EXPECT_EQ(TempDirectory::Read(m_dir.Path() / "config"), "eine Datei statt eines Verzeichnisses");
}

TEST_F(MainDialog, TheScreenshotRendersTheWholeWindowAndLeavesTheProfile)
{
    WriteProfile("[MAIN]\nLAUFZEIT=7\nBETRAG=1000\nJAHRESZINS=6,5\n");
    const std::string before = TempDirectory::Read(ProfileFile());
    const std::filesystem::path png = m_dir.Path() / "fenster.png";
    app::DialogServices services = Services();
    // With writeProfile off, rendering leaves the profile byte for byte as it was.
    services.writeProfile = false;
    ASSERT_EQ(app::RenderMainWindow(std::move(services), QString::fromStdString(png.string())),
              app::ScreenshotResult::Written);

    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    app::CPalvonDlg reference(Services());
    reference.Create();
    // The PNG holds device pixels, so its size is the dialog's logical size scaled by the pixel
    // ratio.
    EXPECT_EQ(image.size(), reference.size() * reference.devicePixelRatio());
    EXPECT_EQ(TempDirectory::Read(ProfileFile()), before);
}

}  // namespace
