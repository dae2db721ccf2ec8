// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "MakerContact.h"

#include <QUrl>

namespace tinqua::MakerContact {

namespace {
// Encodes a value that is ours to write in the query (the account); the fixed
// pieces of the query are written out already encoded.
QString queryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "@"));
}
} // namespace

QString mailtoLink() {
    return QStringLiteral("mailto:") + queryValue(kContactEmail) + QStringLiteral("?subject=") +
           queryValue(kProductName);
}

QString paymentLink() {
    return kPaymentPage + QStringLiteral("?cmd=_xclick") + QStringLiteral("&business=") +
           queryValue(kPaymentAccount) +
           QStringLiteral("&item_name=Donationware%20Software%20Tinqua"
                          "&no_shipping=0&no_note=1&tax=0&currency_code=USD"
                          "&charset=UTF%2d8&charset=UTF%2d8");
}

} // namespace tinqua::MakerContact
