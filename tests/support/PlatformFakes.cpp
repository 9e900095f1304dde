#include "PlatformFakes.h"

#include <QTimer>

void RecordingImagePicker::requestVideoAccess(std::function<void(bool)> answer)
{
    const bool granted = videoGranted;
    QTimer::singleShot(0, this, [answer = std::move(answer), granted] { answer(granted); });
}

bool RecordingPushService::answerAlias(int rescode, const QSet<QString>& tags)
{
    if (aliasRequests.isEmpty())
        return false;
    const AliasRequest request = aliasRequests.takeFirst();
    if (request.callback)
        request.callback(rescode, tags, request.alias);
    return true;
}

void FakeSystemShareSheet::present(const QVariantList& items, Completion completion)
{
    presented.append(items);
    if (!answer)
        return;
    const Answer scripted = *answer;
    QTimer::singleShot(0, [scripted, completion] {
        completion(scripted.activityType, scripted.completed);
    });
}
