#pragma once

#include <QImage>

class ShareSheet;

// "保存本地并分享" for the picture an image card shows (the poster grid's cell and the image
// row): the panel of layout 2, whose button saves the picture to the photo album and then offers
// the saved picture to QQ and WeChat on the image-saved card, each of which opens its app.
namespace SavePictureShare {

// Opens the panel for `picture` (null when the card's cover has not loaded). Its button:
// - a null picture: the status HUD error "保存失败";
// - otherwise the picture goes to the album; the card ("图片已保存到本地") comes up once the album
//   has it, and a save the album refuses shows "保存失败" instead, so the card never claims a
//   save that did not happen.
// The panel's other choices (its "取消") do nothing more.
ShareSheet* open(const QImage& picture, double screenWidth);

} // namespace SavePictureShare
