// The main dialog on the offscreen platform with a recording message box, a
// profile and a start-up directory of its own in a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/palvondlg.h"
#include "calc/decimalseparator.h"
#include "platform/editfield.h"
#include "recordingmessagebox.h"
#include "res/resourceids.h"
#include "tempdirectory.h"

class MainDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc::SetDecimalSeparator(",");
        TempDirectory::Write(m_dir.Path() / "berechnung1.dat", "");
    }
    void TearDown() override { calc::SetDecimalSeparator(""); }

    app::DialogServices Services()
    {
        return app::DialogServices{
            .messageBox = m_messages,
            .runModal =
                [this](QDialog& dialog) {
                    m_modalTitles.push_back(dialog.windowTitle());
                    return 0;
                },
            .profile = platform::PrivateProfile(ProfileFile()),
            .writeProfile = true,
            .startupDirectory = m_startupDirectory.empty() ? m_dir.Slashed() : m_startupDirectory,
            .applicationName = "Quorbel",
        };
    }

    // Creates the dialog and runs its start-up; the window is then shown.
    app::CPalvonDlg& Start()
    {
        m_dialog = std::make_unique<app::CPalvonDlg>(Services());
        m_dialog->Create();
        return *m_dialog;
    }

    platform::EditField& Field(int id) const
    {
        auto* field = dynamic_cast<platform::EditField*>(m_dialog->GetDlgItem(id));
        if (field == nullptr)
            throw std::logic_error("no edit field " + std::to_string(id));
        return *field;
    }

    std::string Text(int id) const { return Field(id).GetWindowText(); }

    // Replaces a field's text by typing, as a user would.
    void Type(int id, const QString& text)
    {
        platform::EditField& field = Field(id);
        field.selectAll();
        if (text.isEmpty())
            QTest::keyClick(&field, Qt::Key_Delete);
        // Key events carry the text, so characters beyond ASCII are typed too.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    std::filesystem::path ProfileFile() const { return m_dir.Path() / "config" / "Quorbel.INI"; }

    void WriteProfile(std::string_view contents)
    {
        std::filesystem::create_directories(ProfileFile().parent_path());
        TempDirectory::Write(ProfileFile(), contents);
    }

    std::string Profile(std::string_view key) const
    {
        return platform::PrivateProfile(ProfileFile()).GetString("MAIN", key, "<fehlt>");
    }

    TempDirectory m_dir;
    std::string m_startupDirectory;
    RecordingMessageBox m_messages;
    std::vector<QString> m_modalTitles;
    std::unique_ptr<app::CPalvonDlg> m_dialog;
};
