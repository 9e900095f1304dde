#pragma once

#include <QTemporaryDir>

#include <memory>

// A clean app state for one test: a fresh private root (documents folder and settings file),
// fresh user defaults, the system clock and the built-in bundle information. Create one in
// init() and drop it in cleanup().
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
