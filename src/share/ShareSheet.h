#pragma once

#include "share/ShareItemView.h"
#include "share/SharePopup.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The bottom share panel: a row of platform items (or, in layouts 1 and 2, one action button)
// above "取消", sliding up over a dimmed overlay. A chosen platform whose app is missing gets an
// alert; otherwise the callback receives its share code. Either way the panel then dismisses.
class ShareSheet : public SharePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(int sheetType READ sheetType CONSTANT FINAL)
    Q_PROPERTY(double panelWidth READ panelWidth CONSTANT FINAL)
    Q_PROPERTY(double panelHeight READ panelHeight CONSTANT FINAL)
    Q_PROPERTY(QVariantList items READ itemsVariant CONSTANT FINAL)
    Q_PROPERTY(QVariantMap button READ button CONSTANT FINAL)
public:
    using Block = std::function<void(int code)>;

    // Fixed layouts 0-4 (0: five platforms; 1: copy link; 2: save and share; 3: QQ and Moments;
    // 4: QQ and Moments over the save button).
    static ShareSheet* initWithType(int type, double screenWidth = 375);
    // One item per entry, in the given order.
    static ShareSheet* initWithPlatforms(const QList<ShareConfig>& platforms, double screenWidth = 375);
    // The entries the service marks as shown ("show" not 0), in their order.
    static QList<ShareConfig> shownPlatforms(const QList<ShareConfig>& platforms);
    // The shown entries, or the five-platform layout when none is shown.
    static ShareSheet* initWithShownPlatforms(const QList<ShareConfig>& platforms, double screenWidth = 375);

    void setBlock(Block block) { m_block = std::move(block); }

    QString viewUrl() const override;
    int sheetType() const { return m_sheetType; }
    double panelWidth() const { return m_width; }
    double panelHeight() const { return m_height; }
    const QList<ShareItemView>& items() const { return m_items; }
    QVariantList itemsVariant() const;
    // The action button of layouts 1, 2 and 4 ("visible" false otherwise): x, y, width, height,
    // title, image, fontSize, titleColor, backgroundColor, radius, action ("copy" or "save").
    QVariantMap button() const { return m_button; }

    // The share code a fixed layout's item tag stands for; 0 for none.
    static int codeForTag(int sheetType, int tag);

    // Item actions: platform lists hand the tag (the platform), fixed layouts map it.
    Q_INVOKABLE void sharePlatform(int tag);
    Q_INVOKABLE void share(int tag);
    Q_INVOKABLE void copyPaste();
    Q_INVOKABLE void saveShare();
    // The item action of this panel's kind.
    Q_INVOKABLE void chooseItem(int tag);
    Q_INVOKABLE void chooseButton();

private:
    ShareSheet(int sheetType, double width, double height, bool platformList);
    void choose(int code);
    void buttonChoice(int code);

    int m_sheetType = 0;
    double m_width = 375;
    double m_height = 160;
    bool m_platformList = false;
    QList<ShareItemView> m_items;
    QVariantMap m_button;
    Block m_block;
};
