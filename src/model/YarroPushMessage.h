#pragma once

#include "model/BaseModel.h"
#include "model/Home.h"
#include "model/TZImage.h"
#include "model/Task.h"

#include <QJsonValue>
#include <QString>

// One custom push message: the "extras" of a message from the push service. A plain notice, or a
// pointer to an article, an image poster or a mission, with the card's title, icons and button.
// Text fields are taken only when they hold text (anything else reads as absent); the kinds are
// checked so that an odd message cannot pick an action or an item it does not name.
class YarroPushMessage : public BaseModel
{
public:
    // What the card's button does.
    enum ButtonType { ButtonNone = 0, ButtonClose = 1, ButtonShare = 2, ButtonView = 3 };
    // What the message points to ("type" 1 to 4 on the wire).
    enum MessageType { Notice = 0, Article = 1, ImagePoster = 2, Mission = 3 };

    QString button;   // the button's title
    int buttonType = ButtonNone;
    int messageType = Notice;
    QString contentIco; // URL of the content image
    QString contentUrl;
    QString popLevel;
    QString realPushTime;
    QString title;
    QString titleIco; // URL of the icon
    // The item's id: "id" of the "type_value" object (empty when it has none); null when
    // "type_value" is absent or empty.
    QString type_value;

    Home home;     // filled from the article's detail answer
    TZImage image; // filled from the poster's detail answer
    Task task;     // filled from the mission's detail answer

    // A message pointing to an item (article, poster, mission).
    bool pointsToItem() const { return messageType != Notice; }

protected:
    void readFields(const JsonFields& fields) override;
};
