#pragma once
// The program's own accessible interfaces (the figure, the radio items),
// handed to Qt's accessibility. Installing twice does no harm.
void InstallAccessibleFactory();
