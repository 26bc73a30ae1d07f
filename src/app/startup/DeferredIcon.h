#pragma once
// An icon whose pixels are made only when something first asks for them.
#include <QIcon>

#include <functional>

// A non-null icon that hands every request on to load()'s icon, made at the
// first request and then kept (copies of the icon share it).
QIcon DeferredIcon(std::function<QIcon()> load);
