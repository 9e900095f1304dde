#include "PlatformFakes.h"

#include <QTimer>

#include <utility>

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

void FakeSystemShareSheet::present(const QVariantList& items, const QStringList& excludedTypes,
                                   Completion completion)
{
    presented.append(items);
    excluded.append(excludedTypes);
    if (!answer)
        return;
    const Answer scripted = *answer;
    QTimer::singleShot(0, [scripted, completion] {
        completion(scripted.activityType, scripted.completed);
    });
}

void RecordingPhotoAlbum::save(const QImage& image, Completion completion)
{
    saved.append(image);
    if (hold)
        m_held.append(std::move(completion));
    else if (completion)
        QTimer::singleShot(0, [completion = std::move(completion), error = error] { completion(error); });
}

void RecordingPhotoAlbum::answerHeld()
{
    const QList<Completion> held = std::exchange(m_held, {});
    for (const Completion& completion : held) {
        if (completion)
            completion(error);
    }
}
