<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Cloud Saya</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Perangkat</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Kotak Masuk</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Penyimpanan jaringan</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Sinkronisasi &amp; Cadangan</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Dokumen</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Belum ada transfer</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Perangkat di sekitar</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Terima</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Terima file dari perangkat di sekitar</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Transfer terbaru</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Kirim file</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Pilih file atau folder</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Bagikan file dengan aman antarperangkat Anda.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Unggah ke cloud</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Selamat datang</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Akses cepat</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Folder tidak dapat dibuka.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Folder file yang diterima</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Mentransfer</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Selesai</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Dijeda — menyambungkan ulang</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Menunggu persetujuan</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>Dalam antrean</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Tolak</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Ditolak</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Buka tautan ini di browser pada jaringan yang sama. Tautan berfungsi selama jendela ini terbuka.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Pilih dulu file yang akan dibagikan.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Tautan ini tidak dienkripsi. Gunakan hanya di jaringan yang Anda percayai.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Tambahkan pesan</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Tulis pesan</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Baca pesan</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Pesan sudah tidak tersedia.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Penjelasan</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Mode pengiriman</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Bagikan lewat tautan</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Orang yang tidak memiliki Tandelo dapat mengunduh pilihan ini lewat browser di jaringan yang sama.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Beberapa penerima</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Mengirim pilihan yang sama ke beberapa perangkat, satu per satu. Pilihan tetap ada.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Satu penerima</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Mengirim ke satu perangkat. Pilihan dikosongkan setelah transfer selesai.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Tidak ada teks di papan klip untuk dikirim.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>File: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Hapus semua</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Ukuran: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Dipilih</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Pilihan terlalu besar.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Paket aplikasi</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Pilih file</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>File media</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Mode pengiriman</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Apa yang ingin Anda kirim?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Konten yang dibagikan tidak dapat ditambahkan.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Tidak ada file jenis ini yang diterima</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Menunggu file</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Pasangkan</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Perangkat tidak muncul? Biarkan Tandelo tetap terbuka di layarnya, izinkan akses jaringan lokal, lalu muat ulang.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Penemuan perangkat belum diaktifkan di versi ini.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Buka Tandelo di perangkat lain yang terhubung ke jaringan Wi-Fi yang sama.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Mencari perangkat di sekitar…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Terlihat oleh perangkat di sekitar sebagai {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Penemuan perangkat tidak dapat dimulai</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Pastikan Tandelo diizinkan menggunakan jaringan lokal, lalu coba lagi.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Tidak ada perangkat yang ditemukan</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Belum ada perangkat favorit.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favorit</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Sidik jari</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Identitas aman tidak tersedia</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Perangkat ini tidak dapat diumumkan karena kunci amannya tidak dapat dibuat atau dibaca.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Tidak terhubung ke jaringan lokal</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Hubungkan ke Wi-Fi atau jaringan kabel yang sama dengan perangkat lain. Hotspot juga bisa digunakan.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Belum dipasangkan</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Perangkat tidak dikenal</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Memeriksa…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identitas tidak cocok</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Dapat dijangkau</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Tidak dapat dijangkau</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Perangkat ini</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Dipasangkan</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Bandingkan sidik jari di kedua perangkat. Pasangkan hanya jika keduanya identik.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Cocok — pasangkan</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Berhasil dipasangkan dengan {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Menunggu perangkat ini membuktikan identitasnya…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Perangkat lain dapat memindai kode QR ini untuk memverifikasi perangkat ini.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Pasangkan dengan {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Batalkan pemasangan</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Contoh: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Tagar</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Alamat tidak valid.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Tidak ada perangkat Tandelo yang merespons di alamat ini.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Perangkat ini: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Alamat IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Masukkan alamat</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Wi-Fi Anda mungkin memblokir lalu lintas antarperangkat (isolasi titik akses atau isolasi klien). Nonaktifkan fitur ini di pengaturan router; jaringan tamu sering mengaktifkannya. VPN atau firewall juga dapat memblokir Tandelo (port {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Perangkat tidak dapat saling menemukan maupun terhubung</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Hubungkan semua perangkat ke Wi-Fi yang sama, biarkan Tandelo tetap terbuka di semuanya, dan izinkan akses jaringan lokal. Anda juga dapat memasukkan alamat perangkat lain. Jika berhasil, tambahkan ke favorit.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Perangkat ini tidak dapat menemukan perangkat lain</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Pemecahan masalah</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Hapus riwayat</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Daftar akan dikosongkan. File yang diterima tetap ada di perangkat ini.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Semua status</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Masuk</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Keluar</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Pengaturan lanjutan</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Ubah folder</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Nama perangkat</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Nama yang ditampilkan ke perangkat di sekitar</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Masukkan nama perangkat yang valid.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Transfer selalu dienkripsi</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Folder ini tidak dapat digunakan. Pilih folder di dalam Unduhan atau Dokumen.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Bawaan sistem</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Pusat bantuan</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Kebijakan privasi</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Dukungan via email</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Ketentuan penggunaan</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo tidak menggunakan server. File Anda tidak pernah melewati infrastruktur Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Terima otomatis dari perangkat tepercaya</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>File dari perangkat yang telah Anda pasangkan disimpan tanpa konfirmasi.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Jeda penerimaan</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Setiap transfer masuk akan ditolak.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animasi</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Privasi</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Gunakan folder aplikasi</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Gunakan Unduhan</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Versi {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Lihat lisensi</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Tambah server</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Tambahkan server lain terlebih dahulu.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Tambahkan SMB 2/3, SFTP, atau HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Tambah server</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Nama pengguna atau kata sandi tidak diterima.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Sertifikat server tidak tepercaya.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Sertifikat server telah berubah. Ubah server dan periksa sertifikatnya sebelum memercayainya lagi.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Perangkat ini tidak dapat memverifikasi server. Bandingkan sidik jari dengan yang tertera di server Anda. Hanya sertifikat ini yang akan diterima.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Percayai sertifikat ini?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Folder cloud</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Hubungkan akun cloud terlebih dahulu.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Nama koneksi</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Salin ke server</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Anda tidak memiliki izin untuk folder atau file ini.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Cari server</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Ubah server</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Folder kosong</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Operasi tidak dapat diselesaikan.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Sidik jari SHA256 kunci host yang terverifikasi</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Bandingkan dengan sumber tepercaya sebelum menyimpan</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Dari cloud</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host atau alamat IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Identitas server (sidik jari SSH) tidak cocok. Verifikasi sebelum menghubungkan.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Validasi sertifikat HTTPS diperlukan.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>File tidak diterima sepenuhnya. Coba lagi.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Periksa nama, server, port, folder bersama, atau sidik jari.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Pilih kunci privat SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Kunci SSH tidak dapat dibaca. Periksa file dan frasa sandinya.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Frasa sandi kunci (jika ada)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Kunci SSH siap</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Kata sandi baru (kosongkan jika tidak diubah)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Tidak ada server SMB yang diumumkan di jaringan ini.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Tidak ada server yang terhubung</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Masukkan kata sandi. Kata sandi perlu dimasukkan lagi jika server atau pengguna berubah.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Nomor port</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Hapus koneksi tersimpan ini?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Ubah nama</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Jalur akar (opsional)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Server tersimpan</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Cari di server ini</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Beberapa folder tidak dicari, jadi mungkin ada hasil yang terlewat.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Server SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Sidik jari kunci host SSH diperlukan.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Folder bersama SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 memerlukan penandatanganan; isi file tidak dienkripsi. Sebaiknya gunakan SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Enkripsi dan penandatanganan SMB 3 diperlukan.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Penyimpanan jaringan</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Percayai</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Server tidak dapat dijangkau. Periksa alamatnya dan pastikan server menyala.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Naik</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Akun cloud</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Hubungkan akun cloud lain terlebih dahulu.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Salin ke cloud</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Unduh / ekspor</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Tindakan file</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Transfer lokal tidak tersedia.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Nama itu sudah digunakan.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Cloud tidak dapat dijangkau. Periksa koneksi Anda, lalu coba lagi.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Folder baru</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Tidak ada file di folder ini.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>OneDrive tidak ditemukan untuk akun ini. Masuk sekali ke onedrive.live.com dengan akun ini, lalu coba lagi.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Koneksi ke {provider} belum tersedia di versi ini.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Belum tersedia</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Muat ulang</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Hapus akun</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Hubungkan penyimpanan cloud Anda sendiri langsung dari perangkat Anda. Tidak ada server Tandelo yang terlibat.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Kirim ke perangkat</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Sesi telah berakhir. Pilih kartu penyedia untuk menghubungkan lagi.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Penyimpanan penuh.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Transfer cloud</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Unggah</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} terpakai</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Otomatis selama aplikasi terbuka</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Sinkronisasi otomatis hanya berjalan selama Tandelo terbuka. Perangkat penerima tetap memerlukan persetujuan.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Sudah berjalan.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Bagikan papan klip</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Penyimpanan cloud</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID folder cloud (kosong = akar)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Selesai</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>disalin</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Ubah profil sinkronisasi</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Tidak ada profil sinkronisasi</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Pilih folder lokal, NAS, akun cloud, atau galeri foto ponsel.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>File yang tidak tersalin</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Sebuah file tidak dapat dibaca atau ditulis.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Jalur folder (kosong = akar)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Dari jam (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Folder lokal</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Menunggu pengisi daya.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Menunggu Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Salah satu folder tidak boleh berada di dalam folder lainnya.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Sinkronisasi baru</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Profil sinkronisasi baru</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Di luar jam yang dijadwalkan.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Perangkat yang diperlukan tidak ada di sekitar.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Hanya foto dan video yang diizinkan; tidak pernah dihapus dari galeri Anda.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Izinkan akses ke foto di pengaturan sistem.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Foto dan video</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Folder ini berisi data milik aplikasi sendiri dan tidak dapat disinkronkan.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Sinkronisasi terbaru</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Hapus profil sinkronisasi ini beserta indeks perubahannya? File tetap disimpan.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Sidik jari perangkat sekitar yang diwajibkan (opsional)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Jalankan sekarang</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Dilewati</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Tujuan</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Sinkronisasi dua arah</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Sampai jam (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Pilih folder sumber dan tujuan yang berbeda serta jam yang valid.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versi</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Hanya Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>File ditambahkan</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Kapan saja</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Sekali sehari</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Tujuan cadangan</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Seberapa sering</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Setiap jam</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Cadangan terakhir</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Belum ada cadangan</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Tambahkan akun cloud atau server NAS terlebih dahulu.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Mencadangkan…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Pilih dulu apa yang akan dicadangkan dan ke mana.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Setiap 6 jam</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Folder Gambar</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Menyalin foto dan video baru selama Tandelo terbuka. Menonaktifkannya tidak menghapus cadangan Anda.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Waktu dalam sehari</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Pencadangan otomatis</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Sekali seminggu</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Yang akan dicadangkan</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Salin folder</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Folder di perangkat ini</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Folder disalin</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Salin ke</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Tidak ada file yang diterima</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Izinkan akses ke semua file</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Agar APK dan dokumen juga dapat dikirim. Tandelo hanya membacanya.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Aktifkan di pengaturan TV: Aplikasi &gt; Kelola aplikasi terinstal &gt; Tandelo &gt; Izin.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Tidak ada yang dapat dikirim di sini.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Versi Android ini hanya menampilkan foto, video, dan musik dari aplikasi lain.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Tidak ada foto, video, atau musik yang ditemukan di TV ini.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Kirim folder ini</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Penyimpanan TV</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Penyimpanan USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Pemilih file sistem</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Gunakan pilihan</translation>
    </message>
</context>
</TS>
