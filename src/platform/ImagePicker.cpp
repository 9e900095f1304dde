/*
 * Provides the default picker, held in a replaceable shared pointer: only the photo library counts
 * as available, library authorization is always granted, and video access is answered true on a
 * later loop turn. present() stores the completion and, for the library, opens a
 * DesktopImageChooser whose answer reaches deliver().
 */
#include "platform/ImagePicker.h"

#include "platform/DesktopImageChooser.h"

#include <QPointer>
#include <QTimer>

namespace {
std::shared_ptr<ImagePicker>& current()
{
    static std::shared_ptr<ImagePicker> picker = std::make_shared<ImagePicker>();
    return picker;
}
} // namespace

bool ImagePicker::isSourceAvailable(Source source) const
{
    return source == Source::PhotoLibrary;
}

ImagePicker::Authorization ImagePicker::photoLibraryAuthorization() const
{
    return Authorization::Authorized;
}

void ImagePicker::requestVideoAccess(std::function<void(bool)> answer)
{
    QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(true); });
}

void ImagePicker::present(Source source, bool allowsEditing, Completion completion)
{
    m_pending = std::move(completion);
    emit presentRequested(int(source), allowsEditing);
    // The desktop's library is a file chooser over the window; it answers through deliver().
    if (source == Source::PhotoLibrary && m_pending) {
        // The QPointer drops the chooser's answer when this picker was deleted before the member
        // chose.
        QPointer<ImagePicker> self(this);
        DesktopImageChooser::show([self](const QImage& image) {
            if (self)
                self->deliver(image);
        });
    }
}

void ImagePicker::deliver(const QImage& image)
{
    Completion completion = std::move(m_pending);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; a
    // second deliver() then does nothing.
    m_pending = nullptr;
    if (completion)
        completion(image);
}

ImagePicker* ImagePicker::shared()
{
    return current().get();
}

void ImagePicker::setShared(std::shared_ptr<ImagePicker> picker)
{
    current() = picker ? std::move(picker) : std::make_shared<ImagePicker>();
}
