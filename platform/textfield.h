// A single-line text field as the number routines see it: its window text can
// be read and set. The dialog's edit controls implement it; tests and the
// command line use the in-memory MemoryTextField.
#pragma once

#include <string>
#include <utility>

namespace platform {

class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string GetWindowText() const = 0;
    virtual void SetWindowText(const std::string& text) = 0;
};

class MemoryTextField final : public TextField {
public:
    MemoryTextField() = default;
    explicit MemoryTextField(std::string text) : m_text(std::move(text)) {}
    std::string GetWindowText() const override { return m_text; }
    void SetWindowText(const std::string& text) override { m_text = text; }

private:
    std::string m_text;
};

}  // namespace platform
