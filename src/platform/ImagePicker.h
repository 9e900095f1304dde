#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

// The image picker with the camera and photo-library permissions. The desktop has no camera
// (reported unavailable; camera access is answered "granted" since there is nothing to refuse)
// and picks from the photo library with a file chooser over the window (DesktopImageChooser),
// which answers through deliver(); presentRequested tells the window layer a picker is up.
class ImagePicker : public QObject
{
    Q_OBJECT
public:
    enum class Source { Camera, PhotoLibrary };
    enum class Authorization { NotDetermined, Restricted, Denied, Authorized };
    // The picked image, or a null image when the member cancelled.
    using Completion = std::function<void(const QImage& image)>;

    virtual bool isSourceAvailable(Source source) const;
    virtual Authorization photoLibraryAuthorization() const;
    // Answers on a later turn of the main loop.
    virtual void requestVideoAccess(std::function<void(bool granted)> answer);
    virtual void present(Source source, bool allowsEditing, Completion completion);

    // The window layer answers a presented picker here.
    Q_INVOKABLE void deliver(const QImage& image);

    static ImagePicker* shared();
    // Tests install a recording picker; nullptr returns to the desktop one.
    static void setShared(std::shared_ptr<ImagePicker> picker);

signals:
    void presentRequested(int source, bool allowsEditing);

protected:
    Completion m_pending;
};
