#pragma once

#include <QString>

namespace auxwindows {

// The default texts of the score-decoding window's key areas: an RSA key pair with a 1024-bit
// modulus, each key's DER encoding (the public key as an X.509 SubjectPublicKeyInfo, the private
// key as PKCS #8) as upper-case hex, then Base64, in lines of 76 characters joined by carriage
// returns. Made once by scripts/make-score-keys.sh and kept among the program's resources.
QString scorePublicKeyText();
QString scorePrivateKeyText();

}  // namespace auxwindows
