// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A colour of a portal answer as the tests write it: TYPE:VALUES
// ("ddd:0.1,0.2,0.3", "dd:0.1,0.2", "iii:1,2,3", "s:text").

#include <QDBusArgument>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdlib>

namespace tinqua::test {

inline QVariant portalColorValue(const QString& typedValues) {
    const QString type = typedValues.section(QLatin1Char(':'), 0, 0);
    const QString values = typedValues.section(QLatin1Char(':'), 1);
    if (type == QLatin1String("s"))
        return values;
    QDBusArgument argument;
    argument.beginStructure();
    for (const QString& part : values.split(QLatin1Char(','))) {
        if (type.startsWith(QLatin1Char('d')))
            argument << std::strtod(part.toLatin1().constData(), nullptr);
        else
            argument << part.toInt();
    }
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace tinqua::test
