// Shared fixture for the link control suites: an owner widget that records
// every notification and may answer questions, a shell that records what it
// is asked to open, a drag loop that records what it is offered, and a shown,
// active window around the control, all on the offscreen platform.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "linkctrl/linknotify.h"
#include "linkctrl/quiblinkctrl.h"
#include "platform/dragservice.h"
#include "platform/notifyevent.h"
#include "platform/shellservice.h"

namespace linkctrl::test {

inline constexpr int kLinkId = 1000;
inline constexpr char kAddress[] = "http://www.example.org/";
inline constexpr char kCaption[] = "www.example.org";
inline constexpr char kToolTip[] = "Zur Homepage";

struct Notification {
    std::int32_t code = 0;
    std::int32_t lValue = 0;
    std::uint32_t keyState = 0;
    QPoint pt;
    int idFrom = 0;
    QWidget* from = nullptr;
};

class RecordingOwner final : public QWidget {
public:
    std::vector<Notification> received;
    std::map<std::int32_t, std::int32_t> answers;  // code -> value written into lValue

    std::vector<std::int32_t> Codes() const;
    int Count(std::int32_t code) const;
    void Clear() { received.clear(); }

protected:
    bool event(QEvent* event) override;
};

class RecordingShell final : public platform::ShellService {
public:
    std::vector<platform::ShellOpenRequest> requests;
    std::uint32_t result = platform::kShellSuccess;

    std::uint32_t Execute(const platform::ShellOpenRequest& request) override
    {
        requests.push_back(request);
        return result;
    }
};

struct OfferedDrag {
    QStringList formats;
    QByteArray urlData;
    QByteArray uriListData;  // empty when not offered
    QString plainText;
    std::uint32_t allowedEffects = 0;
};

class ScriptedDragService final : public platform::DragService {
public:
    std::vector<OfferedDrag> drags;
    std::uint32_t effect = platform::kDropEffectLink;
    bool failAllocation = false;
    int beeps = 0;

    std::optional<QByteArray> AllocateBlock(qsizetype size) override;
    std::uint32_t DoDragDrop(QWidget* source, std::unique_ptr<QMimeData> data,
                             std::uint32_t allowedEffects) override;
    void WarningBeep() override { ++beeps; }
};

// Counts the pixels of image that have exactly the colour.
int CountPixels(const QImage& image, const QColor& color);

class LinkCtrlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A control in the recording owner, configured as the main dialog does.
    CQuibLinkCtrl& Link() { return *m_link; }
    RecordingOwner& Owner() { return *m_owner; }

    // Mouse input as the window system delivers it to the control.
    void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint pos, Qt::MouseButtons held = Qt::NoButton);
    void Leave();
    void Click(QPoint pos, Qt::MouseButton button = Qt::LeftButton);

    // A point inside the caption's text rectangle, and one inside the control but outside it.
    QPoint InText() const;
    QPoint OutsideText() const;
    QPoint OutsideControl() const;

    QImage Render();

    RecordingShell m_shell;
    ScriptedDragService m_drag;

private:
    std::unique_ptr<RecordingOwner> m_owner;
    CQuibLinkCtrl* m_link = nullptr;  // owned by m_owner
};

}  // namespace linkctrl::test
