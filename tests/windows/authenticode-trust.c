/* Prints how Windows judges the Authenticode signature of FILE, as one line
 * "trust=T chain=C": T is what WinVerifyTrust reports (signed, no-signature,
 * bad-digest, or its status in hex), C what the Authenticode chain policy
 * says of the signer's certificate chain (trusted, untrusted-root, its
 * status in hex, or none when there is no signer to chain).
 * WinVerifyTrust alone is not enough under Wine 8: it skips the chain policy
 * for SHA-256 signers and calls any chain trusted.
 * With ROOT.der, that certificate is first added to the current user's
 * trusted roots, as a test's throwaway authority.
 * Usage: authenticode-trust FILE [ROOT.der] */
#include <windows.h>

#include <softpub.h>
#include <stdio.h>
#include <wincrypt.h>
#include <wintrust.h>

static const char* trust_name(LONG status, char* buffer, size_t size) {
    switch (status) {
    case ERROR_SUCCESS:
        return "signed";
    case TRUST_E_NOSIGNATURE:
        return "no-signature";
    case TRUST_E_BAD_DIGEST:
        return "bad-digest";
    default:
        snprintf(buffer, size, "0x%08lx", (unsigned long)status);
        return buffer;
    }
}

static const char* chain_name(DWORD status, char* buffer, size_t size) {
    switch (status) {
    case ERROR_SUCCESS:
        return "trusted";
    case (DWORD)CERT_E_UNTRUSTEDROOT:
        return "untrusted-root";
    default:
        snprintf(buffer, size, "0x%08lx", (unsigned long)status);
        return buffer;
    }
}

/* Adds the DER certificate in the file at PATH to the current user's Root
 * store. */
static int trust_root(const wchar_t* path) {
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        fwprintf(stderr, L"cannot open %ls\n", path);
        return 0;
    }
    BYTE der[16384];
    size_t length = fread(der, 1, sizeof der, file);
    fclose(file);
    HCERTSTORE root =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    BOOL added =
        root && CertAddEncodedCertificateToStore(root, X509_ASN_ENCODING, der, (DWORD)length,
                                                 CERT_STORE_ADD_REPLACE_EXISTING, NULL);
    if (root)
        CertCloseStore(root, 0);
    if (!added)
        fprintf(stderr, "cannot add the root certificate: 0x%08lx\n",
                (unsigned long)GetLastError());
    return added;
}

/* The Authenticode policy's verdict on the chain WinVerifyTrust built for
 * the first signer, from its state. */
static DWORD chain_status(HANDLE state) {
    CRYPT_PROVIDER_DATA* data = WTHelperProvDataFromStateData(state);
    CRYPT_PROVIDER_SGNR* signer = data ? WTHelperGetProvSignerFromChain(data, 0, FALSE, 0) : NULL;
    if (!signer || !signer->pChainContext)
        return ERROR_NOT_FOUND;
    AUTHENTICODE_EXTRA_CERT_CHAIN_POLICY_PARA extra = {.cbSize = sizeof extra};
    CERT_CHAIN_POLICY_PARA policy = {.cbSize = sizeof policy};
    policy.pvExtraPolicyPara = &extra;
    CERT_CHAIN_POLICY_STATUS status = {.cbSize = sizeof status};
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_AUTHENTICODE, signer->pChainContext,
                                          &policy, &status))
        return GetLastError();
    return status.dwError;
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: authenticode-trust FILE [ROOT.der]\n");
        return 2;
    }
    if (argc == 3 && !trust_root(argv[2]))
        return 1;

    WINTRUST_FILE_INFO file = {.cbStruct = sizeof file};
    file.pcwszFilePath = argv[1];
    WINTRUST_DATA data = {.cbStruct = sizeof data};
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    LONG trust = WinVerifyTrust(NULL, &action, &data);

    char trust_buffer[16];
    char chain_buffer[16];
    DWORD chain_verdict = chain_status(data.hWVTStateData);
    const char* chain = chain_verdict == ERROR_NOT_FOUND
                            ? "none"
                            : chain_name(chain_verdict, chain_buffer, sizeof chain_buffer);
    printf("trust=%s chain=%s\n", trust_name(trust, trust_buffer, sizeof trust_buffer), chain);

    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(NULL, &action, &data);
    return 0;
}
