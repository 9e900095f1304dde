/*
 * Reads the boot artwork name for the screen size when the screen is built, and reads it again
 * once the view loads.
 */
#include "app/ViewController.h"

#include "ui/AppScreen.h"

ViewController::ViewController(QObject* parent) : BaseViewController(parent)
{
    m_bootImage = AppScreen::bootImageName();
}

void ViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_bootImage = AppScreen::bootImageName();
}
