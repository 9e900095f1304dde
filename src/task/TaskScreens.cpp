/*
 * Maps "task/taskDetail" to a factory that makes a new detail screen on each call.
 */
#include "task/TaskScreens.h"

#include "task/TaskDetailViewController.h"
#include "ui/ScreenRegistry.h"

void registerTaskScreens()
{
    ScreenRegistry::add(QStringLiteral("task/taskDetail"), [] { return new TaskDetailViewController; });
}
