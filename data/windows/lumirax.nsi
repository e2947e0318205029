; The LUMIRAX installer for Windows, made by scripts/windows.sh with Debian's
; makensis: a start-menu entry with the program's icon, an uninstaller, and
; the silent mode /S (with /D=FOLDER, the last argument, for another folder)
; that a school's IT needs to install on many computers at once.
;   makensis -DVERSION=0.2.0 -DQUELLE=folder -DAUSGABE=setup.exe lumirax.nsi
; A 64-bit installer: a 64-bit program, and Wine without its 32-bit part runs it.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
Name "LUMIRAX ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\LUMIRAX"
Icon "${QUELLE}\lumirax.ico"
UninstallIcon "${QUELLE}\lumirax.ico"
; The uninstaller's key is under the 64-bit view (SetRegView), as the
; program is installed below Program Files, not Program Files (x86).
!define SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\LUMIRAX"

!include "MUI2.nsh"
!define MUI_ICON "${QUELLE}\lumirax.ico"
!define MUI_UNICON "${QUELLE}\lumirax.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
  ; The folder of an earlier installation, so an update replaces it.
  ReadRegStr $0 HKLM "${SCHLUESSEL}" "InstallLocation"
  StrCmp $0 "" +2
  StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "LUMIRAX"
  SetShellVarContext all
  ; The files of an earlier version go first, so none is left over.
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\lib"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\share"
  RMDir /r "$INSTDIR\translations"
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\LUMIRAX.lnk" "$INSTDIR\bin\lumirax.exe" "" "$INSTDIR\lumirax.ico" 0
  WriteRegStr HKLM "${SCHLUESSEL}" "DisplayName" "LUMIRAX"
  WriteRegStr HKLM "${SCHLUESSEL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${SCHLUESSEL}" "DisplayIcon" "$INSTDIR\lumirax.ico"
  WriteRegStr HKLM "${SCHLUESSEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${SCHLUESSEL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${SCHLUESSEL}" "NoModify" 1
  WriteRegDWORD HKLM "${SCHLUESSEL}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\LUMIRAX.lnk"
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\lib"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\share"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\lumirax.ico"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LIESMICH.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: files a user put there stay.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${SCHLUESSEL}"
SectionEnd
