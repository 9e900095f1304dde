#pragma once

#include <QString>

#include <functional>

class BaseViewController;

// The screens that the member tab and its header open. Each target is made by a maker that the
// screen's own feature plugs in; a target with no maker logs one line and opens nothing.
//
// The app plugs the screens in with the tab roots (installTabRoots() in src/app/AppScreens.cpp,
// through installMemberPages() and installProfilePages()), e.g.
//     ProfileTargets::plug(ProfileTarget::Settings,
//                          [](const ProfileTargetArgs& a) { return new SettingViewController(a.title); });
// The member tab pushes what the maker returns, with the bottom bar hidden.
enum class ProfileTarget {
    CashRecord,     // menu "cashRecord" type 1: withdrawal records (withdrawSuccess false)
    Withdrawal,     // header "我要提现": the withdrawal web page, args.url = "<cash page>#<token>"
    IncomeDetails,  // header "收入明细" and the fourth figure "徒弟进贡"
    Recruiting,     // menu "sharePupil" type 1
    Pupils,         // menu "callPupil" type 1 and the third figure "我的徒弟"
    WakeUpMessages, // opened from the pupils list
    Ranking,        // menu "incomeRanking" type 1
    School,         // menu "school" type 1: args.url = the entry's url
    ProfileForm,    // menu "edit" type 1 (args.title = the entry's name) and the avatar ("编辑资料资料")
    Settings,       // menu "setting" type 1: args.title = the entry's name
};

struct ProfileTargetArgs
{
    QString url;   // the page address, when the target has one
    QString title; // the title the opener gives, when it gives one
};

namespace ProfileTargets {
using Maker = std::function<BaseViewController*(const ProfileTargetArgs& args)>;

// Installs (or, with an empty maker, removes) the screen of a target.
void plug(ProfileTarget target, Maker maker);
bool isPlugged(ProfileTarget target);
// The screen for a target, or nullptr (after one log line) when nothing is plugged in.
BaseViewController* make(ProfileTarget target, const ProfileTargetArgs& args);
// The target's name in log lines.
QString name(ProfileTarget target);
void resetForTests();
} // namespace ProfileTargets
