// The avatar of the profile form: the photo source sheet, the camera and photo-library checks,
// and the upload whose answer gives the address the save then sends.
#include "profile/UserPrivacyViewController.h"

#include "core/ApiReply.h"
#include "core/AppPaths.h"
#include "core/Interface.h"
#include "core/Utilities.h"
#include "platform/ImagePicker.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPointer>

// A QPointer guards the sheet's handler, so a tap that arrives after the form is gone does
// nothing. Button 0 opens the camera, 1 the photo library, and 2 ("取消") does nothing.
void UserPrivacyViewController::chooseAvatar()
{
    QPointer<UserPrivacyViewController> self(this);
    AlertRequest sheet{QStringLiteral("选择头像"), QString(),
                       {QStringLiteral("相机拍照"), QStringLiteral("照片图库"), QStringLiteral("取消")},
                       [self](int index) {
                           if (!self)
                               return;
                           if (index == 0)
                               self->takePhoto();
                           else if (index == 1)
                               self->choosePhoto();
                       }};
    sheet.actionSheet = true;
    sheet.cancelButton = 2; // 取消
    sheet.context = this;
    ShowAlert(sheet);
}

void UserPrivacyViewController::takePhoto()
{
    QPointer<UserPrivacyViewController> self(this);
    // The camera path runs in order: video permission first, then a check that the camera is
    // available, then the picker. Each callback checks `self` again, because the form may be gone
    // by the time it runs.
    Utilities::acquireVideoAuth([self](bool granted) {
        if (!granted || !self)
            return;
        ImagePicker* picker = ImagePicker::shared();
        if (!picker->isSourceAvailable(ImagePicker::Source::Camera)) {
            StatusHud::showError(QStringLiteral("摄像头不可用"));
            return;
        }
        picker->present(ImagePicker::Source::Camera, true, [self](const QImage& image) {
            if (self)
                self->picked(image);
        });
    });
}

void UserPrivacyViewController::choosePhoto()
{
    ImagePicker* picker = ImagePicker::shared();
    const ImagePicker::Authorization access = picker->photoLibraryAuthorization();
    // Only Restricted and Denied stop here, with an alert giving the settings steps. Any other
    // state goes on to the availability check and the picker.
    if (access == ImagePicker::Authorization::Restricted
        || access == ImagePicker::Authorization::Denied) {
        ShowAlert({QStringLiteral("获取权限"),
                   QStringLiteral("您已关闭了相册访问。若想继续，请按下面步骤去打开。（设置－隐私－照片－雅洛）"),
                   {QStringLiteral("知道了")},
                   nullptr});
        return;
    }
    if (!picker->isSourceAvailable(ImagePicker::Source::PhotoLibrary)) {
        StatusHud::showError(QStringLiteral("无法访问相册"));
        return;
    }
    QPointer<UserPrivacyViewController> self(this);
    picker->present(ImagePicker::Source::PhotoLibrary, true, [self](const QImage& image) {
        if (self)
            self->picked(image);
    });
}

void UserPrivacyViewController::picked(const QImage& image)
{
    // A null image means the picker was cancelled: the record, the placeholder and the upload
    // state stay as they were.
    if (image.isNull()) // cancelled
        return;
    m_privacy->placeHolder = image;
    // The avatar text stays empty while the upload runs. A failed upload puts back the loaded
    // copy's address, and a successful one stores the answer's address.
    m_privacy->avatar.store(QString());
    uploadFile(image);
}

QByteArray UserPrivacyViewController::jpegData(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Quality 50 on Qt's 0 to 100 scale, at the photo's full size.
    image.save(&buffer, "JPEG", 50);
    return jpeg;
}

void UserPrivacyViewController::keepPlaceholderForView(const QImage& image)
{
    // A small copy is enough for the 60-point round picture; each pick gets its own file, so
    // the view never shows a stale one from its cache. The photo is the member's own: the file
    // is owner-only and goes once the photo is uploaded, or with the form.
    static int picks = 0;
    dropPickedFile();
    m_placeholderUrl.clear();
    // KeepAspectRatioByExpanding fills the 180 x 180 box on its shorter side: a 1200 x 900 photo
    // becomes 240 x 180.
    const QImage small = image.scaled(180, 180, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QString path = QDir(AppPaths::caches()).filePath(QStringLiteral("picked-avatar-%1.png").arg(++picks));
    // If encoding or writing fails, both the file path and the URL stay empty, so placeholderUrl
    // gives the view nothing to show.
    if (!small.save(&buffer, "PNG") || !AppPaths::writePrivateFile(path, png))
        return;
    m_placeholderFile = path;
    m_placeholderUrl = QUrl::fromLocalFile(path).toString();
}

void UserPrivacyViewController::dropPickedFile()
{
    // The view keeps the picture it already shows.
    if (!m_placeholderFile.isEmpty())
        QFile::remove(m_placeholderFile);
    m_placeholderFile.clear();
}

// The order matters: the picture is stored and written for the view, and reload shows it.
// setUploading then turns canSave off, so the form cannot be saved with an empty avatar text while
// the request runs.
void UserPrivacyViewController::uploadFile(const QImage& image)
{
    m_privacy->placeHolder = image;
    keepPlaceholderForView(image);
    reload();
    setUploading(true);
    StatusHud::show();
    const QVariantMap file{{QStringLiteral("token"), m_user.token},
                           {QStringLiteral("file"), jpegData(image)}};
    Interface::upload(
        QStringLiteral("api/member/uploadMemberAvatar"), file, this,
        [this](const QJsonValue& answer, const Error& error) {
            StatusHud::dismiss();
            setUploading(false);
            const ApiReply reply(answer, error);
            if (!reply.accepted()) {
                // On failure the avatar goes back to the loaded copy's address, or to an empty
                // text when no answer has been loaded yet.
                m_privacy->avatar = m_origin ? m_origin->avatar : StoredText{};
                reload();
                StatusHud::showError(QStringLiteral("上传失败"));
                return;
            }
            // A missing or non-object "data" becomes an empty object, so the stored avatar text is
            // then the value legalValueForKey gives for an absent "url".
            const QJsonObject data = Read::objectOf(reply.data()).value_or(QJsonObject());
            m_privacy->avatar.store(JsonValue::toText(legalValueForKey(data, QStringLiteral("url"))));
            // Once the upload succeeds, the local copy is removed; the view keeps the picture it
            // already shows.
            dropPickedFile();
            reload();
            StatusHud::showSuccess(QStringLiteral("上传头像成功"));
        },
        [this] { setUploading(false); });
}
