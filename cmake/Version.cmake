# The program's version, the one place it is written: the desktop's
# project() and the web build both take it, and the core shows it under
# ヘルプ → バージョン情報 (session/ProgramInfo).
set(TOVARI_VERSION 1.0.0)
