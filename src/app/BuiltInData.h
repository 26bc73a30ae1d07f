#pragma once
// The sample data the data memo starts with: 47 lines of two sample groups.
#include <QString>

QString BuiltInSampleText();
