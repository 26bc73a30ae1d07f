/*
 * Runs a handler and turns its exceptions into an error box; one not derived from either caught
 * type passes on to the caller.
 */
#include "app/dialogs/EventGuard.h"

#include "app/dialogs/UiSeam.h"
#include "runtime/TovariError.h"

#include <exception>

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const TovariError& error) {
        UiSeam().Error(QString::fromStdString(ErrorBoxText(error.Message())));
    } catch (const std::exception& error) {
        UiSeam().Error(QString::fromStdString(ErrorBoxText(error.what())));
    }
}
