#pragma once

// Every feature's screen registrations, for the QML view test. A feature that adds screens
// adds its registration call here.
#include "apptools/PlaceholderViewController.h"
#include "apptools/ToolScreens.h"

#include "app/AppScreens.h"
#include "app/DetachedScreens.h"
#include "content/HomeScreens.h"
#include "share/ShareScreens.h"
#include "image/ImageScreens.h"
#include "member/MemberScreens.h"
#include "member/MemberPageScreens.h"
#include "profile/ProfileScreens.h"
#include "signin/SignInScreens.h"
#include "task/TaskScreens.h"

inline void registerKnownScreens()
{
    registerAppScreens();
    registerDetachedScreens();
    registerHomeScreens();
    registerShareScreens();
    registerImageScreens();
    registerMemberScreens();
    registerMemberPageScreens();
    registerProfileScreens();
    registerSignInScreens();
    registerTaskScreens();
    registerToolScreens();
    // The tab shell ("app/main") shows placeholder pages in its tabs.
    PlaceholderViewController::fillEmptyTabs();
}
