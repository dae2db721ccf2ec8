// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The maker's contact and payment details, kept in this one place.

#include <QString>

namespace tinqua::MakerContact {

// Placeholders until the real details are filled in.
inline const QString kContactEmail = QStringLiteral("tinqua@example.com");
inline const QString kPaymentAccount = QStringLiteral("donations@example.com");
inline const QString kPaymentServiceName = QStringLiteral("Example Payments");
inline const QString kPaymentPage = QStringLiteral("https://payments.example.com/cgi-bin/webscr");

// The product name used as the subject of mails to the maker.
inline const QString kProductName = QStringLiteral("Tinqua");

// "mailto:<contact>?subject=Tinqua", in its encoded form.
QString mailtoLink();

// The payment page with the donation query, in its encoded form: the pieces
// stay exactly as written ("%20", "%2d").
QString paymentLink();

} // namespace tinqua::MakerContact
