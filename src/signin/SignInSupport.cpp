/*
 * Holds the helpers the sign-in screens share. requestWithHud wraps Interface::request with a
 * spinner that ends once. send adds the reply classification and refusal display on top of it. The
 * form checks return a null text on success and a hint otherwise. The rest covers keeping the
 * member answer and phone number, the push alias, thin StatusHud wrappers and the SMS request
 * parameters.
 */
#include "signin/SignInSupport.h"

#include "core/ApiReply.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "model/JsonReaders.h"
#include "platform/BundleInfo.h"
#include "platform/PushService.h"
#include "platform/UserDefaults.h"
#include "ui/BaseViewController.h"
#include "ui/StatusHud.h"

#include <QJsonArray>

#include <memory>

namespace SignIn {

std::optional<QJsonObject> acceptedMember(BaseViewController* screen, const QJsonObject& answer)
{
    // The answer is paired with an empty Error, so only its envelope decides; the member is read
    // from "data"."member".
    const ApiReply reply(answer, Error());
    std::optional<QJsonObject> member = legalDictionaryForKey(reply.data().toObject(), QStringLiteral("member"));
    if (!member)
        screen->showHint(reply.message());
    return member;
}

void requestWithHud(const QString& path, Interface::Method method,
                    const RequestParameters& parameters, const QObject* context,
                    Interface::Handler handler)
{
    showProgressHud();
    // The spinner ends once: before the handler runs, when the request ends without it, or
    // when the context goes first (its answer will be dropped).
    struct Spinner {
        // Shared, because the answer handler, the end callback and the destroyed connection all
        // hold a copy of stop; the first call dismisses and later calls return at once.
        bool spinning = true;
        QMetaObject::Connection contextGone;
    };
    auto spinner = std::make_shared<Spinner>();
    auto stop = [spinner] {
        if (!spinner->spinning)
            return;
        spinner->spinning = false;
        // Drops the destroyed-signal connection so it stops holding a copy of the flag once the
        // spinner has ended.
        QObject::disconnect(spinner->contextGone);
        dismissHud();
    };
    // With a null context there is nothing to watch, and only the request's own callbacks end the
    // spinner.
    if (context)
        spinner->contextGone = QObject::connect(context, &QObject::destroyed, stop);
    Interface::request(
        path, method, parameters, context,
        [stop, handler = std::move(handler)](const QJsonValue& answer, const Error& error) {
            // Stops first, so the spinner is gone before whatever the handler shows.
            stop();
            handler(answer, error);
        },
        stop);
}

void send(BaseViewController* screen, const QString& path, Interface::Method method,
          const RequestParameters& parameters,
          std::function<void(const QJsonObject& answer)> onSuccess, Refusal refusal,
          std::function<void()> onFailure)
{
    auto handler = [screen, onSuccess = std::move(onSuccess), refusal,
                    onFailure = std::move(onFailure)](const QJsonValue& answer, const Error& error) {
        const ApiReply reply(answer, error);
        if (reply.accepted()) {
            onSuccess(reply.object());
            return;
        }
        // Only a refusal that carries an answer uses the info HUD; no answer always falls to the
        // screen hint, even with Refusal::InfoHud.
        if (refusal == Refusal::InfoHud && !reply.isNone())
            showInfoHud(reply.message());
        else
            screen->showHint(reply.failureText());
        // Runs after the message, for both a missing answer and a refusal.
        if (onFailure)
            onFailure();
    };
    requestWithHud(path, method, parameters, screen, std::move(handler));
}

QString phoneProblem(const QString& phone)
{
    if (isEmpty(phone))
        return QStringLiteral("输入手机号");
    // Counts UTF-16 units, not digits.
    if (phone.size() != 11)
        return QStringLiteral("输入正确手机号");
    return {};
}

QString passwordProblem(const QString& password)
{
    if (isEmpty(password))
        return QStringLiteral("输入密码");
    // Only a lower bound is applied: 5 characters fails, 6 passes.
    if (password.size() < 6)
        return QStringLiteral("输入密码太过简单");
    return {};
}

QString newPasswordProblem(const QString& password, const QString& confirmation)
{
    // The password checks run first, so the confirmation is looked at only when the password
    // passes.
    if (QString problem = passwordProblem(password); !problem.isNull())
        return problem;
    if (isEmpty(confirmation))
        return QStringLiteral("请再次输入密码");
    if (password != confirmation)
        return QStringLiteral("两次输入密码不一致");
    return {};
}

void sendVerifyCode(BaseViewController* screen, const RequestParameters& parameters,
                    std::function<void()> onFailure)
{
    // A GET request; success shows a success HUD, and a refusal shows a toast before onFailure.
    send(screen, QStringLiteral("api/member/getVerifyCode"), Interface::Method::GET, parameters,
         [](const QJsonObject&) { showSuccessHud(QStringLiteral("发送成功")); },
         Refusal::Toast, std::move(onFailure));
}

QJsonValue withoutNulls(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject result;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Nulls are dropped at every depth: {"a":null,"b":[1,null,{"c":null}]} becomes
            // {"b":[1,{}]}.
            if (!it.value().isNull())
                result.insert(it.key(), withoutNulls(it.value()));
        }
        return result;
    }
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue& element : value.toArray()) {
            if (!element.isNull())
                result.append(withoutNulls(element));
        }
        return result;
    }
    return value;
}

bool storeMemberAnswer(const QJsonObject& answer)
{
    if (Interface::writeFile(withoutNulls(answer).toObject(), kMemberDocument))
        return true;
    // The older document is removed on a failed write.
    Interface::deleteFileWithFileName(kMemberDocument);
    return false;
}

void rememberPhoneNumber(const QString& phone)
{
    UserDefaults::standard().setObject(phone, kPhoneNumberKey);
}

void setPushAlias(const QString& memberId)
{
    PushService::shared()->setAlias(memberId, [](int rescode, const QSet<QString>& tags,
                                                 const QString& alias) {
        // The push service's result goes straight to the session.
        UserManger::manger()->tagsAliasCallback(rescode, tags, alias);
    });
}

void showProgressHud()
{
    StatusHud::show();
}

void showSuccessHud(const QString& text)
{
    StatusHud::showSuccess(text);
}

void showErrorHud(const QString& text)
{
    StatusHud::showError(text);
}

void showInfoHud(const QString& text)
{
    StatusHud::showInfo(text);
}

void dismissHud()
{
    StatusHud::dismiss();
}

bool isEmpty(const QString& text)
{
    // QString::isEmpty is true for both a null and an empty string.
    return text.isEmpty();
}

RequestParameters verifyCodeParameters(const QString& telephone, int type, const QString& captcha)
{
    ConfigManger* config = ConfigManger::manger();
    RequestParameters parameters{{QStringLiteral("telephone"), telephone},
                                 {QStringLiteral("type"), type},
                                 {QStringLiteral("version"), config->AKU()},
                                 {QStringLiteral("platform"), QStringLiteral("1")},
                                 {QStringLiteral("OSVersion"), BundleInfo::current().systemVersion},
                                 {QStringLiteral("dtu"), config->channel()}};
    // Only a null captcha leaves the key out; an empty but non-null captcha is still sent.
    if (!captcha.isNull())
        parameters.set(QStringLiteral("captcha"), captcha);
    return parameters;
}

} // namespace SignIn
