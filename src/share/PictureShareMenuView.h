#pragma once

#include "share/ShareItemView.h"
#include "share/SharePopup.h"

#include <QVariantList>

#include <functional>

// The "image saved" card (220 x 220, centred): offers QQ and WeChat for sharing the saved image.
// The callback gets (the card, 1) for QQ and (the card, 2) for WeChat once the card started
// dismissing; the caller opens the chosen app itself.
class PictureShareMenuView : public SharePopup
{
    Q_OBJECT
    // Named apart from its view, PictureShareMenuView.qml.
    QML_NAMED_ELEMENT(PictureShareMenuViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(double cardSize READ cardSize CONSTANT FINAL)
    Q_PROPERTY(QVariantList items READ itemsVariant CONSTANT FINAL)
    Q_PROPERTY(double cardScale READ cardScale NOTIFY shownChanged FINAL)
public:
    // The card is added at scale 0.8 and grows to 1.0; dismissing, it shrinks to 0.7 as it
    // fades out.
    static constexpr double enterScale = 0.8;
    static constexpr double shownScale = 1.0;
    static constexpr double leaveScale = 0.7;

    using Block = std::function<void(PictureShareMenuView* menu, int choice)>;

    PictureShareMenuView();

    // Shows the card for a picture just saved to the album: QQ opens the QQ app, WeChat the
    // WeChat app, where the person shares the saved picture.
    static PictureShareMenuView* showOpeningChosenApp();

    void setBlock(Block block) { m_block = std::move(block); }

    QString viewUrl() const override;
    double cardSize() const { return 220; }
    // The scale the card is at, or animating to: 0.8 before it is shown, 1.0 while shown, 0.7
    // once it is dismissing.
    double cardScale() const;
    const QList<ShareItemView>& items() const { return m_items; }
    QVariantList itemsVariant() const;

    // Item action: dismiss, then the callback with the item's tag - 100.
    Q_INVOKABLE void other(int tag);
    Q_INVOKABLE void cancleAction();

private:
    QList<ShareItemView> m_items;
    Block m_block;
};
