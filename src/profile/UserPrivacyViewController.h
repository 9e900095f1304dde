#pragma once

#include "core/RequestParameters.h"
#include "model/User.h"
#include "model/UserPrivacy.h"
#include "profile/TagMarks.h"
#include "ui/AppScreen.h"
#include "ui/BaseViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class CommonPickerView;

// The member's profile form: avatar, identity number, member id, phone, name, sex, birth date,
// education, industry, income and interests. It shows the service's record (cached as
// "privacy.txt"), lets the member change it through sheets and editor screens that change the
// working record in place, and saves the changed record in one request.
class UserPrivacyViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_MOC_INCLUDE("profile/CommonPickerView.h")
    // Sections of row maps: {label, value, valueColor, disclosure, badge, kind, height}; kind is
    // "avatar", "text", "industry" or "interest".
    Q_PROPERTY(QVariantList sections READ sections NOTIFY recordChanged FINAL)
    // The footer texts under each section.
    Q_PROPERTY(QStringList footers READ footers CONSTANT FINAL)
    // The avatar address (empty while none) and the picture shown until it loads.
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString placeholderUrl READ placeholderUrl NOTIFY recordChanged FINAL)
    // The industry row's tag: its title (empty: no tag) and its width.
    Q_PROPERTY(QString industryTag READ industryTag NOTIFY recordChanged FINAL)
    Q_PROPERTY(qreal industryTagWidth READ industryTagWidth NOTIFY recordChanged FINAL)
    // The chosen interests as option maps {id, title, color}; the view lays them out with
    // layoutInterests.
    Q_PROPERTY(QVariantList interestTags READ interestTags NOTIFY recordChanged FINAL)
    // Both "保存" controls are off while a save or an avatar upload runs.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged FINAL)
    // The open bottom sheet, if any.
    Q_PROPERTY(CommonPickerView* picker READ picker NOTIFY pickerChanged FINAL)
public:
    explicit UserPrivacyViewController(QObject* parent = nullptr);
    ~UserPrivacyViewController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/UserPrivacyView.qml"));
    }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightItemTapped() override { set_member_hobby(); }
    void pop() override;

    // The cached document of the last profile answer.
    static QString cacheName() { return QStringLiteral("privacy.txt"); }

    QVariantList sections() const;
    QStringList footers() const;
    QString avatarUrl() const;
    QString placeholderUrl() const;
    QString industryTag() const;
    qreal industryTagWidth() const;
    QVariantList interestTags() const;

    // The interest row's tags: 3 a line filling `containerWidth` (the view's width - 100), the
    // first line 10 down, white titles on the options' colours (none: no fill).
    static TagMarks layoutInterestItems(const QJsonArray& options, qreal containerWidth);
    // The same as a map for the view (TagMarks::toMap; usedWidth places the tags).
    Q_INVOKABLE QVariantMap layoutInterests(const QVariantList& options, qreal containerWidth) const;
    bool canSave() const { return !m_saving && !m_uploading; }
    CommonPickerView* picker() const;

    Q_INVOKABLE void didSelectRow(int section, int row);
    // "保存", both the bar item and the bottom button.
    Q_INVOKABLE void set_member_hobby();
    void get_member_hobby();
    // An accepted profile answer ("code" 0): cached as "privacy.txt", read into the working
    // record and the loaded copy.
    void acceptAnswer(const QJsonObject& envelope);
    bool checkIsEdited() const;
    // The save request's parameters for the working record.
    RequestParameters saveParameters() const;

    // The avatar: the source sheet, then the picked photo shown and uploaded.
    void chooseAvatar();
    void uploadFile(const QImage& image);
    // JPEG at quality 0.5, whole (no scaling).
    static QByteArray jpegData(const QImage& image);

    // The interest row's height when the chosen interests are drawn as createMark's tags: 50,
    // and 40 more for every line beyond the first (tags 65 apart within viewWidth - 100).
    static qreal userInterestsHeight(const UserPrivacy& record, qreal viewWidth = AppScreen::width());
    // The options as disabled 55 x 30 tags (white title, the option's colour, tag number = id) at
    // x 15 + a running position growing by 65 per tag and the top `offset`; a tag whose position
    // + 65 would pass screenWidth - 100 starts a new line 40 lower at position 0. The size the
    // tags take is their container's width by TagMarks::height(), the last line's top + 40.
    static TagMarks createMark(const QJsonArray& options, qreal offset,
                               qreal screenWidth = AppScreen::width());

    const UserPrivacy& userPrivacy() const { return *m_privacy; }
    std::shared_ptr<UserPrivacy> sharedPrivacy() const { return m_privacy; }
    const std::optional<UserPrivacy>& originUserPrivacy() const { return m_origin; }

signals:
    void recordChanged();
    void canSaveChanged();
    void pickerChanged();

private:
    void reload() { emit recordChanged(); }
    void closePicker();
    void openPicker(int type);
    void pushEditor(BaseViewController* screen, const QString& title = QString());
    void leave();
    void setSaving(bool saving);
    void setUploading(bool uploading);
    void picked(const QImage& image);
    void takePhoto();
    void choosePhoto();
    void keepPlaceholderForView(const QImage& image);
    void dropPickedFile();

    std::shared_ptr<UserPrivacy> m_privacy;
    std::optional<UserPrivacy> m_origin;
    User m_user;
    QPointer<CommonPickerView> m_picker;
    bool m_saving = false;
    bool m_uploading = false;
    QString m_placeholderUrl;
    QString m_placeholderFile; // the picked photo's copy the view shows, until uploaded
};
