#pragma once
// The maker's pages that the main window opens in the browser: the Help menu's support page and
// home page, the logo's home page and the banner's product page.
#include <QString>

class Database;

QString makerHomePage();
// The support page: /tabulon/index.php?korvel=support.
QString makerSupportPage();
// The product page: /tabulon.
QString makerProductPage();

// What a click on the banner opens: the user's own web site `mywebsite` of the program-wide row
// when both it and the own banner picture `mylogo` are set, else the maker's product page. An
// address typed without a scheme gets "http://" in front, so that it is not taken for a file.
QString bannerAddress(Database& db);
