/*
 * Gives the base row's default class operations and the owner-chain lookup that ties a row to its
 * screen.
 */
#include "ui/BaseCell.h"

#include "ui/BaseViewController.h"

QString BaseCell::identifier(const QVariant&)
{
    return QString();
}

double BaseCell::height(const QVariant&)
{
    return 0;
}

void BaseCell::update(const QVariant&) {}

BaseViewController* BaseCell::viewController() const
{
    return viewControllerOf(this);
}

BaseViewController* viewControllerOf(const QObject* view)
{
    // The walk starts at the parent, so `view` itself is never returned, even when it is a
    // controller; a null view gives nullptr.
    for (QObject* p = view ? view->parent() : nullptr; p; p = p->parent()) {
        if (auto* controller = qobject_cast<BaseViewController*>(p))
            return controller;
    }
    return nullptr;
}
