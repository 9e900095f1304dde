/*
 * Keeps one pasteboard in a shared slot, created lazily as a wrapper over the system clipboard;
 * general() refills the slot whenever it is empty, so installing nullptr returns to the clipboard
 * on the next call.
 */
#include "platform/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
class SystemPasteboard : public Pasteboard
{
public:
    void setString(const QString& text) override
    {
        // When no clipboard is available, writing does nothing and reading gives a null string.
        if (auto* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    }
    QString string() const override
    {
        auto* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->text() : QString();
    }
};

std::shared_ptr<Pasteboard>& current()
{
    static std::shared_ptr<Pasteboard> pasteboard;
    return pasteboard;
}
} // namespace

Pasteboard* Pasteboard::general()
{
    if (!current())
        current() = std::make_shared<SystemPasteboard>();
    return current().get();
}

void Pasteboard::install(std::shared_ptr<Pasteboard> pasteboard)
{
    current() = std::move(pasteboard);
}
