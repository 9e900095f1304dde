/*
 * The count-down keeps no counter of its own: each tick reads the seconds back from the title
 * being shown and writes the next title. creatrTimer() disables the button, greys it and starts
 * the timer, changeTitle() steps the count, and reSendCode() ends it. Every state change emits
 * changed(), the one notify signal shared by all the properties.
 */
#include "signin/CodeButton.h"

namespace {
const QColor kBlue(87, 168, 249);
const QColor kGrey(216, 216, 216);
const QString kResend = QStringLiteral("重发验证码");

QString countTitle(int seconds)
{
    return QStringLiteral("%1(%2)").arg(kResend).arg(seconds);
}

// The number after "重发验证码(" (its six characters), read as the leading integer of the
// rest; the closing bracket stops the reading.
int shownSeconds(const QString& title)
{
    // For example, "重发验证码(12)" gives "12)" here, so the digits read are 12. While the button is
    // enabled the title shows no number, which reads as 0.
    const QString rest = title.mid(kResend.size() + 1);
    int end = 0;
    while (end < rest.size() && rest.at(end).isDigit())
        ++end;
    return rest.left(end).toInt();
}
} // namespace

CodeButton::CodeButton(QObject* parent)
    : QObject(parent)
    , m_normalTitle(QStringLiteral("获取验证码"))
    , m_backgroundImageColor(kBlue)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CodeButton::changeTitle);
}

void CodeButton::creatrTimer()
{
    // Stopping first makes a restart begin a full one-second interval.
    m_timer.stop();
    m_enabled = false;
    m_backgroundColor = kGrey;
    m_disabledTitle = countTitle(countFrom);
    m_timer.start();
    emit changed();
}

void CodeButton::changeTitle()
{
    const int n = shownSeconds(title());
    // At 1 the tick ends the count-down instead of showing 0, and a title with no number (read as
    // 0) ends it too.
    if (n < 2) {
        reSendCode();
        return;
    }
    m_backgroundImageColor = kGrey;
    m_disabledTitle = countTitle(n - 1);
    emit changed();
}

void CodeButton::reSendCode()
{
    m_timer.stop();
    m_backgroundImageColor = kBlue;
    m_normalTitle = kResend;
    m_enabled = true;
    emit changed();
}
