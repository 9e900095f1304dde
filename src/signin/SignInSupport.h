#pragma once

#include "core/Error.h"
#include "core/Interface.h"
#include "core/RequestParameters.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class BaseViewController;

// What the sign-in screens share: the request with its status HUD, the reply envelope, the
// cached member answer "usr.txt" and the status-HUD calls. Answers are read with `ApiReply`.
namespace SignIn {

// The member answer could not be kept on this device.
inline const QString kStoreFailed = QStringLiteral("保存登录信息失败，请重新登录");
inline const QString kMemberDocument = QStringLiteral("usr.txt");
inline const QString kPhoneNumberKey = QStringLiteral("phone_number");

// The member record of a login or registration answer: "data"."member" when it is an object
// with at least one entry. Without one the answer counts as a refusal: the screen shows its
// message as a toast, and nothing comes back (nobody is signed in, nothing is written).
std::optional<QJsonObject> acceptedMember(BaseViewController* screen, const QJsonObject& answer);

// Shows the status HUD (spinner), sends the request bound to the context and, when it ends,
// dismisses the HUD and hands the answer on. Should the road drop the answer without calling
// back (a GET answered with "login expired"), or the context go first, the HUD is dismissed
// all the same: no spinner is left behind.
void requestWithHud(const QString& path, Interface::Method method,
                    const RequestParameters& parameters, const QObject* context,
                    Interface::Handler handler);

// How a refused answer ("code" other than 0) is shown.
enum class Refusal { Toast, InfoHud };

// Shows the status HUD (spinner), sends the request and, when an answer comes, dismisses the
// HUD and then: no answer (or one that is not a JSON object) → the toast
// `Error::noAnswerText()`; "code" other than 0 → the answer's "message" as a toast or an
// information HUD;
// "code" 0 → onSuccess(answer). After a failure of either kind onFailure runs, when given.
// The request is bound to the screen: nothing runs once the screen is gone.
void send(BaseViewController* screen, const QString& path, Interface::Method method,
          const RequestParameters& parameters,
          std::function<void(const QJsonObject& answer)> onSuccess,
          Refusal refusal = Refusal::Toast, std::function<void()> onFailure = {});

// The form checks, in screen order; each gives the toast text of the first failure, or a null
// text when the input passes.
// Phone: empty → "输入手机号"; not 11 characters → "输入正确手机号" (only the length counts).
QString phoneProblem(const QString& phone);
// A password of at least 6 characters: empty → "输入密码"; shorter → "输入密码太过简单".
QString passwordProblem(const QString& password);
// The new password and its confirmation: the password checks, then confirmation empty →
// "请再次输入密码", different → "两次输入密码不一致".
QString newPasswordProblem(const QString& password, const QString& confirmation);

// The SMS request without the captcha card: the status HUD while waiting, then "发送成功" or
// the failure toast (after which onFailure runs).
void sendVerifyCode(BaseViewController* screen, const RequestParameters& parameters,
                    std::function<void()> onFailure = {});

// The value with every JSON null left out (object entries dropped, array elements skipped).
// The readers treat a missing key like a null, so nothing a screen reads changes, and the
// answer can be stored as a property list.
QJsonValue withoutNulls(const QJsonValue& value);

// Writes the whole member answer as "usr.txt". When it cannot be written, the earlier
// document is removed, so the app never goes on as the member of an older answer; returns
// false then.
bool storeMemberAnswer(const QJsonObject& answer);

// The phone number remembered for the next login (user defaults "phone_number").
void rememberPhoneNumber(const QString& phone);

// Sets the push alias to the member id; the session logs the push service's answer.
void setPushAlias(const QString& memberId);

// The status HUD over the window.
void showProgressHud();
void showSuccessHud(const QString& text);
void showErrorHud(const QString& text);
void showInfoHud(const QString& text);
void dismissHud();

// The text of a field as the forms test it: absent or empty is "empty".
bool isEmpty(const QString& text);

// The parameters of the SMS request "api/member/getVerifyCode": "telephone", "type",
// "version", "platform" "1", "OSVersion", "dtu" and, when given, "captcha".
RequestParameters verifyCodeParameters(const QString& telephone, int type,
                                       const QString& captcha);

} // namespace SignIn
