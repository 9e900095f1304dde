#pragma once

#include "core/Error.h"

#include <QImage>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class BaseViewController;

// Told when the service accepted a captcha (and so sent the SMS code).
class YarroImageCodeViewDelegate
{
public:
    virtual ~YarroImageCodeViewDelegate() = default;
    virtual void yarroImageCodeViewButtonClick(const QString& captcha) = 0;
};

// The image-captcha card, a pop-up over the window. The member types the characters of a
// server-drawn image; the card's check is the SMS request "api/member/getVerifyCode" with that
// text. Only an accepted captcha closes the card and tells the delegate; a refused one shows the
// service's message on the card and loads a fresh image.
//
// The image is fetched from the network every time (never from or into a cache), decoded here
// and handed to the view as an image, which draws it as it is: no URL, so the list images'
// network rules (which refuse anything but https and loopback http) never see it.
class YarroImageCodeView : public QObject
{
    Q_OBJECT
    // Named apart from its view, YarroImageCodeView.qml.
    QML_NAMED_ELEMENT(YarroImageCodeViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(QString telephone READ telephone CONSTANT FINAL)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY codeTextChanged FINAL)
    Q_PROPERTY(QString hintText READ hintText NOTIFY hintTextChanged FINAL)
    // The decoded captcha (a QImage in a variant, for `ImageCanvas`); null while none arrived.
    Q_PROPERTY(QVariant codeImage READ codeImageValue NOTIFY imageChanged FINAL)
    Q_PROPERTY(bool is_loading READ isLoading NOTIFY imageChanged FINAL)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged FINAL)
public:
    // The code button of a form: a phone number that fails the form's check gets its toast on
    // the screen; otherwise a new card for it (with the screen as delegate and owner) is
    // shown and returned.
    static YarroImageCodeView* openFor(BaseViewController* screen,
                                       YarroImageCodeViewDelegate* delegate,
                                       const QString& telephone, int type);

    // initWithFrame:tel: — builds the card for a phone number and starts loading an image.
    explicit YarroImageCodeView(const QString& telephone, QObject* parent = nullptr);
    ~YarroImageCodeView() override;

    QUrl viewUrl() const { return QUrl(QStringLiteral("qrc:/Yarrowlet/signin/YarroImageCodeView.qml")); }

    QString telephone() const { return m_telephone; }
    // 0 registration (the default), 1 password reset.
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    // Not owned; forgotten when the object behind it dies.
    void setDelegate(YarroImageCodeViewDelegate* delegate, QObject* delegateObject);

    QString codeText() const { return m_codeText; }
    void setCodeText(const QString& text);
    QString hintText() const { return m_hintText; }
    // The last image that arrived and decoded; null while loading or after a failure.
    QImage codeImage() const { return m_codeImage; }
    QVariant codeImageValue() const { return QVariant::fromValue(m_codeImage); }
    bool isLoading() const { return m_isLoading; }
    bool isShown() const { return m_shown; }

    // The image address: the configuration's API URL + "/api/captcha/getCaptcha.json" with
    // "telephone" and "time" (seconds since 2001-01-01 UTC, six decimals) in a percent-encoded
    // query. Empty when there is no API URL to build it on.
    static QUrl captchaUrl(const QString& apiUrl, const QString& telephone, double secondsSince2001);
    // The last address requested (tests).
    QUrl lastImageUrl() const { return m_lastImageUrl; }

    // Puts the card over the window / takes it off (it then deletes itself).
    Q_INVOKABLE void show();
    Q_INVOKABLE void close();
    Q_INVOKABLE void closeAction();
    Q_INVOKABLE void buttonAction();
    Q_INVOKABLE void hideKeyBoard();
    Q_INVOKABLE void refreshCodeImage();
    Q_INVOKABLE void checkCodeImage();
    Q_INVOKABLE bool textFieldShouldReturn();

signals:
    void codeTextChanged();
    void hintTextChanged();
    void imageChanged();
    void shownChanged();
    // Asks the view to end editing in the card.
    void endEditing();
    void closed();

private:
    void setHintText(const QString& text);
    void imageArrived(const QByteArray& body, const Error& error);
    void verifyCodeAnswered(const QJsonValue& answer, const Error& error, const QString& captcha);

    QString m_telephone;
    int m_type = 0;
    YarroImageCodeViewDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    QString m_codeText;
    QString m_hintText;
    QImage m_codeImage;
    bool m_isLoading = false;
    bool m_shown = false;
    QUrl m_lastImageUrl;
};
