#pragma once

// Why a share is made; with the report target it selects the report endpoint.
enum SharePurpose {
    SharePurposeArticle = 1,
    SharePurposeImage = 2,
    SharePurposeWebPage = 3, // a mission's web page
    SharePurposeInvite = 4,
};

// The share code of a platform choice, sent as "platform" in share reports.
enum ShareChannel {
    ShareChannelNone = 0,
    ShareChannelQQ = 1,
    ShareChannelWeibo = 2,
    ShareChannelWeChat = 3,
    ShareChannelWeChatTimeline = 4, // WeChat Moments
    ShareChannelQZone = 5,
    ShareChannelCopyLink = 6,
    ShareChannelSaveImage = 7, // save the image, then share it
};
