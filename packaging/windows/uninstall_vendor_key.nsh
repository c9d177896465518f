; CPack's uninstaller removes the program's key under the vendor's,
; Software\Dorvex developers\Dorvex, but leaves the vendor's key, empty, in
; the registry. Once the rest is gone it goes too, if nothing else of the
; vendor's is in it.
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX "Software\${DORVEX_VENDOR}"
FunctionEnd
