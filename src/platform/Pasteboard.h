#pragma once

#include <QString>

#include <memory>

// The general pasteboard. Desktop: the system clipboard; tests install an in-memory one.
class Pasteboard
{
public:
    virtual ~Pasteboard() = default;
    virtual void setString(const QString& text) = 0;
    virtual QString string() const = 0;

    static Pasteboard* general();
    // Installs a pasteboard (tests); nullptr returns to the system clipboard.
    static void install(std::shared_ptr<Pasteboard> pasteboard);
};
