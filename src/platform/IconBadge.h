#pragma once

// The app icon's badge number. The desktop has no badge: the number is only kept.
class IconBadge
{
public:
    static void setNumber(int number);
    static int number();
};
