/*
 * Decides the member menu by table lookup. rowFor() finds a key's row in kRows, actionFor()
 * combines that row with the entry's type, and builtInTile() reads the row's artwork and title.
 * contactUrl() prepares the contact entry's address before dispatch.
 */
#include "member/ProfileMenu.h"

#include "ui/ScreenRegistry.h"

namespace ProfileMenu {

namespace {
struct KeyRow
{
    const char* key;
    const char* image;
    const char* title;
    Kind typeOne;
    // Points at the ScreenName constant, and is null for rows whose type 1 is not Kind::Screen.
    const QString* screen; // for Kind::Screen
};

// The built-in tiles and what type 1 does for each key.
const KeyRow kRows[] = {
    {"cashRecord", "personal_cashRecord", "提现记录", Kind::Screen, &ScreenName::CashRecord},
    {"contactUs", "personal_contact", "联系我们", Kind::Nothing, nullptr},
    {"edit", "personal_edit", "编辑资料", Kind::Screen, &ScreenName::ProfileForm},
    {"game", "personal_game", "雅洛游戏", Kind::Nothing, nullptr},
    {"school", "personal_school", "新手学堂", Kind::Screen, &ScreenName::School},
    {"setting", "personal_setting", "设置", Kind::Screen, &ScreenName::Settings},
    {"sharePupil", "personal_share", "分享收徒", Kind::Screen, &ScreenName::Recruiting},
    {"signin", "personal_sign", "签到领钱", Kind::SignIn, nullptr},
    {"callPupil", "personal_alert_pupil", "唤醒徒弟", Kind::Screen, &ScreenName::Pupils},
    {"incomeRanking", "personal_user_rank", "转客排行", Kind::Screen, &ScreenName::Ranking},
};

const KeyRow* rowFor(const QString& key)
{
    // A linear, case-sensitive, exact match: the first matching row wins, and an unknown key gives
    // null.
    for (const KeyRow& row : kRows) {
        if (key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}
} // namespace

Action actionFor(const QString& key, int type)
{
    const KeyRow* row = rowFor(key);
    // "signin" is checked before the type, so ("signin", 2) still signs in.
    if (row && row->typeOne == Kind::SignIn)
        return {Kind::SignIn};
    switch (type) {
    case 1:
        // For example, ("school", 1) gives Screen with ScreenName::School, ("game", 1) gives
        // Nothing, and an unknown key with type 1 gives the default Nothing.
        return row ? Action{row->typeOne, row->screen ? *row->screen : QString()} : Action{};
    case 2:
        return {Kind::Web};
    case 3:
        return {Kind::Browser};
    default:
        return {};
    }
}

QString contactUrl(const QString& url, const QString& shortVersion)
{
    const qsizetype at = url.indexOf(QLatin1String("%s"));
    if (at < 0)
        return url;
    // For example, "a?v=%s&b=1" with "2.1" gives "a?v=2.1"; a url with no "%s" comes back
    // unchanged.
    return url.left(at) + shortVersion;
}

BuiltInTile builtInTile(const QString& key)
{
    const KeyRow* row = rowFor(key);
    if (!row)
        return {};
    // Image names are read as Latin-1 and titles as UTF-8, since the titles hold Chinese text.
    return {QString::fromLatin1(row->image), QString::fromUtf8(row->title)};
}

} // namespace ProfileMenu
