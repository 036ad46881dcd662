"""Licence expressions checked as SPDX writes them, with Debian's
python3-license-expression."""

import re

from license_expression import LicenseSymbol, Licensing, get_spdx_licensing

LICENSE_REF = re.compile(r"LicenseRef-[A-Za-z0-9.-]+")


def problems(expression):
    """What is wrong with EXPRESSION as an SPDX licence expression: unknown or
    deprecated ids, operators not written as SPDX writes them. LicenseRef-
    ids are allowed; the document must define each (checked elsewhere)."""
    known = get_spdx_licensing()
    refs = [LicenseSymbol(ref) for ref in sorted(set(LICENSE_REF.findall(expression or "")))]
    licensing = Licensing(list(known.known_symbols.values()) + refs) if refs else known
    result = licensing.validate(expression or "")
    if result.errors:
        return result.errors
    if result.normalized_expression != expression:
        return [f"not written as SPDX writes it: {result.normalized_expression}"]
    return []
