#pragma once
// The calculator's pictures and report through the Qt layers. Qt needs an
// application object before it can render text; it is created on first use
// only, on the offscreen platform unless the user chose one, so the calculator
// runs on a machine without a display.
#include <QGuiApplication>
#include <memory>

#include "Kalkulator.h"

// The returned functions create the application into `aplikacija` when first
// called; the caller keeps it alive until the run ends.
TVanjskiIzlazi QtIzlazi(std::unique_ptr<QGuiApplication>& aplikacija);
