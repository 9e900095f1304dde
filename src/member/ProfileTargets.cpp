/*
 * Keeps a table of makers keyed by the target's integer value. plug() installs or removes a maker,
 * and make() looks one up and calls it with the opener's args. name() gives the text for the log
 * line when a target has no maker, and resetForTests() empties the table.
 */
#include "member/ProfileTargets.h"

#include "core/LogCategories.h"
#include <QHash>

namespace {
QHash<int, ProfileTargets::Maker>& makers()
{
    // A function-local static, so the table exists on first use by any caller.
    static QHash<int, ProfileTargets::Maker> table;
    return table;
}
} // namespace

namespace ProfileTargets {

void plug(ProfileTarget target, Maker maker)
{
    // An empty std::function removes the target rather than storing a maker that cannot be called.
    if (maker)
        makers().insert(int(target), std::move(maker));
    else
        makers().remove(int(target));
}

bool isPlugged(ProfileTarget target)
{
    return makers().contains(int(target));
}

BaseViewController* make(ProfileTarget target, const ProfileTargetArgs& args)
{
    const auto it = makers().constFind(int(target));
    if (it == makers().constEnd()) {
        // A missing maker is logged at info level under the target's readable name, and the caller
        // gets null.
        qCInfo(lcMember).noquote() << "member tab:" << name(target) << "is not part of the app yet";
        return nullptr;
    }
    return (*it)(args);
}

QString name(ProfileTarget target)
{
    switch (target) {
    case ProfileTarget::CashRecord: return QStringLiteral("withdrawal records");
    case ProfileTarget::Withdrawal: return QStringLiteral("withdrawal page");
    case ProfileTarget::IncomeDetails: return QStringLiteral("income details");
    case ProfileTarget::Recruiting: return QStringLiteral("recruiting page");
    case ProfileTarget::Pupils: return QStringLiteral("pupils list");
    case ProfileTarget::WakeUpMessages: return QStringLiteral("wake-up messages");
    case ProfileTarget::Ranking: return QStringLiteral("income ranking");
    case ProfileTarget::School: return QStringLiteral("newbie school");
    case ProfileTarget::ProfileForm: return QStringLiteral("profile form");
    case ProfileTarget::Settings: return QStringLiteral("settings page");
    }
    // Reached only for a value outside the enum.
    return QString();
}

void resetForTests()
{
    makers().clear();
}

} // namespace ProfileTargets
