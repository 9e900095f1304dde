#pragma once

#include "content/ShareItemView.h"
#include "content/SharePopup.h"

#include <QVariantList>

#include <functional>

// The "image saved" card (220 x 220, centred): offers QQ and WeChat for sharing the saved image.
// The callback gets (the card, 1) for QQ and (the card, 2) for WeChat once the card started
// dismissing; the caller opens the chosen app itself.
class PictureShareMenuView : public SharePopup
{
    Q_OBJECT
    Q_PROPERTY(double cardSize READ cardSize CONSTANT)
    Q_PROPERTY(QVariantList items READ itemsVariant CONSTANT)
public:
    using Block = std::function<void(PictureShareMenuView* menu, int choice)>;

    PictureShareMenuView();

    void setBlock(Block block) { m_block = std::move(block); }

    QString viewUrl() const override;
    double cardSize() const { return 220; }
    const QList<ShareItemView>& items() const { return m_items; }
    QVariantList itemsVariant() const;

    // Item action: dismiss, then the callback with the item's tag - 100.
    Q_INVOKABLE void other(int tag);
    Q_INVOKABLE void cancleAction();

private:
    QList<ShareItemView> m_items;
    Block m_block;
};
