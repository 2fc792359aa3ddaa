; The Windows installer of Nostrel EC3, built by scripts/paket-windows.sh:
;   makensis -DVERZIJA=1.0 -DVERZIJA4=1.0.0.0 -DIZVOR=<staged folder>
;            -DDATOTEKE=<list.nsh> -DIZLAZ=<setup.exe> -DVELICINA_KB=<KiB>
;            -DPROSTOR="42,4 MB" -DSLIKA=<side picture.bmp> instalacija.nsi
; Pages: welcome, the program's terms (licence/UVJETI.txt), the folder with
; the space needed and free written with a decimal comma, the installation,
; the finish with starting the program; welcome and finish carry a side
; picture drawn from the program's icon.
; Per user, without administrator rights: the program goes into
; %LOCALAPPDATA%\Programs\Nostrel EC3, everything registered goes under
; HKEY_CURRENT_USER. The user's designs, reports and settings live elsewhere
; (their own folders, %LOCALAPPDATA%\nostrel, %APPDATA%\nostrel) and are never
; touched.
; A 64-bit installer for the 64-bit programs (it also runs where Wine has no
; 32-bit part).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define NAZIV "Nostrel EC3"
!define IZDAVAC "Nostrel EC3"
!define TIP "NostrelEC3.Projekt"
!define KLJUC_UKLANJANJA "Software\Microsoft\Windows\CurrentVersion\Uninstall\NostrelEC3"
!define UKLANJANJE "uninstall.exe"

Name "${NAZIV} ${VERZIJA}"
OutFile "${IZLAZ}"
InstallDir "$LOCALAPPDATA\Programs\${NAZIV}"
; The folder of the version already installed, if any: the new one replaces it.
InstallDirRegKey HKCU "${KLJUC_UKLANJANJA}" "InstallLocation"
BrandingText "${NAZIV} ${VERZIJA}"

VIProductVersion "${VERZIJA4}"
VIAddVersionKey /LANG=1050 "ProductName" "${NAZIV}"
VIAddVersionKey /LANG=1050 "ProductVersion" "${VERZIJA}"
VIAddVersionKey /LANG=1050 "FileVersion" "${VERZIJA}"
VIAddVersionKey /LANG=1050 "CompanyName" "${IZDAVAC}"
VIAddVersionKey /LANG=1050 "FileDescription" "${NAZIV} – instalacija"
VIAddVersionKey /LANG=1050 "LegalCopyright" "${IZDAVAC}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!define MUI_ICON "${IZVOR}/nostrel.ico"
!define MUI_UNICON "${IZVOR}/nostrel.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SLIKA}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\nostrel.exe"
; NSIS writes the sizes with a decimal point: the page shows its own.
SpaceTexts none
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${IZVOR}/licence/UVJETI.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW PrikaziProstor
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Croatian"

;  The space needed (written when the installer is built) and free on the
; chosen folder's drive, in the labels where NSIS keeps its own, with a
; decimal comma; the free space follows every change of the folder.
Var Prostor
Function PrikaziProstor
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1023
  SendMessage $1 ${WM_SETTEXT} 0 "STR:Potrebno prostora na disku: ${PROSTOR}"
  ShowWindow $1 ${SW_SHOW}
  Call OsvjeziSlobodno
FunctionEnd

Function .onVerifyInstDir
  Call OsvjeziSlobodno
FunctionEnd

; "Slobodno prostora na disku: 12,3 GB" (an unknown drive: nothing).
Function OsvjeziSlobodno
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1024
  StrCpy $Prostor ""
  ${GetRoot} "$INSTDIR" $2
  ClearErrors
  ${DriveSpace} "$2\" "/D=F /S=M" $3
  IfErrors upisi
  ; MiB to one decimal: GB from 1024 MiB on.
  StrCpy $4 "MB"
  IntCmp $3 1024 0 manje 0
    IntOp $5 $3 * 10
    IntOp $5 $5 / 1024
    StrCpy $4 "GB"
    Goto decimalno
  manje:
    IntOp $5 $3 * 10
  decimalno:
  IntOp $6 $5 / 10
  IntOp $7 $5 % 10
  StrCpy $Prostor "Slobodno prostora na disku: $6,$7 $4"
  upisi:
  SendMessage $1 ${WM_SETTEXT} 0 "STR:$Prostor"
  ShowWindow $1 ${SW_SHOW}
FunctionEnd

; Tells Explorer that file types changed, so icons and double-click follow at once.
!macro JaviPromjenuTipova
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Program"
  SetShellVarContext current
  ; Installing over an older version: its own uninstaller removes exactly what
  ; it installed (files this version no longer has included) and waits until
  ; done (_?=); the uninstaller itself cannot delete its running file.
  ReadRegStr $0 HKCU "${KLJUC_UKLANJANJA}" "InstallLocation"
  StrCmp $0 "" novo
  IfFileExists "$0\${UKLANJANJE}" 0 novo
    DetailPrint "Uklanjam prethodnu verziju iz $0"
    ExecWait '"$0\${UKLANJANJE}" /S _?=$0' $1
    Delete "$0\${UKLANJANJE}"
    RMDir "$0"
  novo:

  SetOutPath "$INSTDIR"
  SetOverwrite on
  !define POSTAVI
  !include "${DATOTEKE}"
  !undef POSTAVI
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UKLANJANJE}"

  CreateShortcut "$SMPROGRAMS\${NAZIV}.lnk" "$INSTDIR\nostrel.exe" "" "$INSTDIR\nostrel.ico" 0

  ; The design file type, for this user only (HKCU\Software\Classes).
  WriteRegStr HKCU "Software\Classes\.nostrel" "" "${TIP}"
  WriteRegStr HKCU "Software\Classes\.nostrel" "Content Type" "application/x-nostrel"
  WriteRegStr HKCU "Software\Classes\.nostrel\OpenWithProgids" "${TIP}" ""
  WriteRegStr HKCU "Software\Classes\${TIP}" "" "${NAZIV} projekt"
  WriteRegStr HKCU "Software\Classes\${TIP}\DefaultIcon" "" '"$INSTDIR\nostrel.ico",0'
  WriteRegStr HKCU "Software\Classes\${TIP}\shell" "" "open"
  WriteRegStr HKCU "Software\Classes\${TIP}\shell\open\command" "" '"$INSTDIR\nostrel.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\Applications\nostrel.exe\shell\open\command" "" '"$INSTDIR\nostrel.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\Applications\nostrel.exe\SupportedTypes" ".nostrel" ""

  ; Settings → Apps.
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "DisplayName" "${NAZIV}"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "DisplayVersion" "${VERZIJA}"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "Publisher" "${IZDAVAC}"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "DisplayIcon" '"$INSTDIR\nostrel.ico"'
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "UninstallString" '"$INSTDIR\${UKLANJANJE}"'
  WriteRegStr HKCU "${KLJUC_UKLANJANJA}" "QuietUninstallString" '"$INSTDIR\${UKLANJANJE}" /S'
  WriteRegDWORD HKCU "${KLJUC_UKLANJANJA}" "NoModify" 1
  WriteRegDWORD HKCU "${KLJUC_UKLANJANJA}" "NoRepair" 1
  WriteRegDWORD HKCU "${KLJUC_UKLANJANJA}" "EstimatedSize" ${VELICINA_KB}
  !insertmacro JaviPromjenuTipova
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only the files this version installed: a design the user saved into the
  ; program's folder stays, and so does the folder then.
  !define UKLONI
  !include "${DATOTEKE}"
  !undef UKLONI
  Delete "$INSTDIR\${UKLANJANJE}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAZIV}.lnk"

  ; The file type only while it is still this program's: another program the
  ; user has since chosen for .nostrel keeps it.
  ReadRegStr $0 HKCU "Software\Classes\.nostrel" ""
  StrCmp $0 "${TIP}" 0 +2
    DeleteRegValue HKCU "Software\Classes\.nostrel" ""
  DeleteRegValue HKCU "Software\Classes\.nostrel" "Content Type"
  DeleteRegValue HKCU "Software\Classes\.nostrel\OpenWithProgids" "${TIP}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.nostrel\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.nostrel"
  DeleteRegKey HKCU "Software\Classes\${TIP}"
  DeleteRegKey HKCU "Software\Classes\Applications\nostrel.exe"
  DeleteRegKey HKCU "${KLJUC_UKLANJANJA}"
  !insertmacro JaviPromjenuTipova
SectionEnd
