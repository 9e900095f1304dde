#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class BaseViewController;

// The base of the list rows. Lists ask the row class for its reuse identifier and height for
// a model (subclasses hide these two class operations with their own), and call update() to
// fill a row from its model. QML row delegates bind to the row object.
class BaseCell : public QObject
{
    Q_OBJECT
public:
    explicit BaseCell(QObject* parent = nullptr) : QObject(parent) {}

    // The reuse identifier for rows of that model; the base has none.
    static QString identifier(const QVariant& model);
    // The row height in points for that model; the base gives 0.
    static double height(const QVariant& model);
    // Fills the row from the model; the base does nothing.
    virtual void update(const QVariant& model);

    // The screen that shows this row: the first screen controller up its owner chain.
    BaseViewController* viewController() const;
};

// The first screen controller met walking up from `view`'s owner; nullptr when the chain ends
// first (a view not yet in any screen).
BaseViewController* viewControllerOf(const QObject* view);
