; The Windows installer of Nostrel EC3, built by scripts/paket-windows.sh with
; makensis: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Nostrel EC3; a Start-menu entry, the .nostrel file
; type with its icon, an entry in Settings > Apps. Uninstalling removes these
; and keeps the user's designs, reports and settings.
; Defined on the command line: VERZIJA, IZVOR (the program folder), IZLAZ.
; 64-bit like the programs (and runnable where only 64-bit Windows programs run).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define IME "Nostrel EC3"
!define KLJUC_UKLANJANJA "Software\Microsoft\Windows\CurrentVersion\Uninstall\NostrelEC3"
!define VRSTA "NostrelEC3.Projekt"

Name "${IME} ${VERZIJA}"
OutFile "${IZLAZ}"
InstallDir "$LOCALAPPDATA\Programs\${IME}"
Icon "${IZVOR}\nostrel.ico"
UninstallIcon "${IZVOR}\nostrel.ico"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Nostrel EC3"
  SetShellVarContext current
  ; Over an older version: its programs are replaced, the folder kept.
  SetOutPath "$INSTDIR"
  File "${IZVOR}\nostrel.exe"
  File "${IZVOR}\nostrel-calc.exe"
  File "${IZVOR}\nostrel-calc-qt.exe"
  File "${IZVOR}\nostrel.ico"
  SetOutPath "$INSTDIR\licence"
  File "${IZVOR}\licence\*.*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\ukloni.exe"

  CreateShortCut "$SMPROGRAMS\${IME}.lnk" "$INSTDIR\nostrel.exe" "" "$INSTDIR\nostrel.ico"

  ; The design files, for this user.
  WriteRegStr HKCU "Software\Classes\.nostrel" "" "${VRSTA}"
  WriteRegStr HKCU "Software\Classes\${VRSTA}" "" "Nostrel EC3 projekt"
  WriteRegStr HKCU "Software\Classes\${VRSTA}\DefaultIcon" "" "$INSTDIR\nostrel.ico"
  WriteRegStr HKCU "Software\Classes\${VRSTA}\shell\open\command" "" '"$INSTDIR\nostrel.exe" "%1"'

  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "DisplayName" "${IME}"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "DisplayVersion" "${VERZIJA}"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "Publisher" "Nostrel"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "DisplayIcon" "$INSTDIR\nostrel.ico"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "UninstallString" '"$INSTDIR\ukloni.exe"'
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "QuietUninstallString" '"$INSTDIR\ukloni.exe" /S'
  WriteRegDWORD HKCU "${KLJUC_UKLANJANJA}" "NoModify" 1
  WriteRegDWORD HKCU "${KLJUC_UKLANJANJA}" "NoRepair" 1
  ; Tell Explorer the file types changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only what the installer put there: designs, reports and settings stay.
  Delete "$INSTDIR\nostrel.exe"
  Delete "$INSTDIR\nostrel-calc.exe"
  Delete "$INSTDIR\nostrel-calc-qt.exe"
  Delete "$INSTDIR\nostrel.ico"
  RMDir /r "$INSTDIR\licence"
  Delete "$INSTDIR\ukloni.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${IME}.lnk"
  ReadRegStr $0 HKCU "Software\Classes\.nostrel" ""
  StrCmp $0 "${VRSTA}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.nostrel"
  DeleteRegKey HKCU "Software\Classes\${VRSTA}"
  DeleteRegKey HKCU "${KLJUC_UKLANJANJA}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
