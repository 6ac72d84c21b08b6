// Reads the chart options as the program does and prints them, with any
// note about the settings file: for the settings file test, in a process
// that it runs under a memory limit.
#include "Preferences.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TPreferences preferences;
    QObject::connect(&preferences, &TPreferences::Notice,
                     [](const QString &text) { std::printf("%s\n", text.toUtf8().constData()); });
    std::string values;
    for (int i = 0; i < TPreferences::kOptionCount; ++i)
        values += preferences.Get(TPreferences::Option(i)) ? '1' : '0';
    std::printf("options %s\n", values.c_str());
    return 0;
}
