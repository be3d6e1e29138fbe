<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Đám mây của tôi</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Hộp thư đến</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Lưu trữ mạng</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Đồng bộ và sao lưu</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Tệp tải xuống</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Nhạc</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Ảnh</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Chưa có lượt truyền nào</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Thiết bị lân cận</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Nhận</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Nhận tệp từ thiết bị lân cận</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Lượt truyền gần đây</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Gửi tệp</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Chọn tệp hoặc thư mục</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Chia sẻ tệp an toàn giữa các thiết bị của bạn.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Tải lên đám mây</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Chào mừng</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Truy cập nhanh</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Không thể mở thư mục.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Thư mục tệp đã nhận</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Đang truyền</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Đã hoàn tất</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Đã tạm dừng — đang kết nối lại</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Đang chờ chấp thuận</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>Trong hàng đợi</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Từ chối</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Đã bị từ chối</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Mở liên kết này trong trình duyệt trên cùng mạng. Liên kết hoạt động khi cửa sổ này còn mở.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Trước tiên, hãy chọn tệp để chia sẻ.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Liên kết không được mã hóa. Chỉ dùng trên mạng bạn tin cậy.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Thêm tin nhắn</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Viết tin nhắn</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Đọc tin nhắn</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Tin nhắn không còn khả dụng.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Giải thích</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Chế độ gửi</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Chia sẻ qua liên kết</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Người không dùng Tandelo có thể tải các mục đã chọn xuống bằng trình duyệt trên cùng mạng.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Nhiều người nhận</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Gửi cùng các mục đã chọn tới nhiều thiết bị, lần lượt từng thiết bị. Các mục đã chọn được giữ lại.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Một người nhận</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Gửi tới một thiết bị. Các mục đã chọn sẽ được xóa khỏi danh sách khi truyền xong.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Bảng nhớ tạm không có văn bản để gửi.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Số tệp: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Bỏ</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Bỏ tất cả</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Kích thước: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Các mục đã chọn quá lớn.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Gói ứng dụng</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Chế độ gửi</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Bạn muốn gửi gì?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Không thể thêm nội dung được chia sẻ.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Không có tệp đã nhận thuộc loại này</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Đang chờ tệp</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Ghép nối</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Không thấy thiết bị? Hãy để Tandelo mở trên màn hình của thiết bị đó, cho phép truy cập mạng cục bộ rồi làm mới.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Phiên bản này chưa hỗ trợ dò tìm thiết bị.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Mở Tandelo trên một thiết bị khác kết nối cùng mạng Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Đang tìm thiết bị lân cận…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Hiển thị với các thiết bị lân cận dưới tên {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Không thể bắt đầu dò tìm thiết bị</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Hãy kiểm tra xem Tandelo đã được phép dùng mạng cục bộ chưa, rồi thử lại.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Không tìm thấy thiết bị nào</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Chưa có thiết bị yêu thích nào.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Yêu thích</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Dấu vân tay</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Không có danh tính bảo mật</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Không thể thông báo thiết bị này trên mạng vì không tạo hoặc đọc được khóa bảo mật của thiết bị.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Chưa kết nối với mạng cục bộ</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Hãy kết nối cùng mạng Wi-Fi hoặc mạng có dây với thiết bị kia. Bạn cũng có thể dùng điểm phát sóng.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Chưa ghép nối</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Thiết bị không xác định</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Danh tính không khớp</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Có thể kết nối</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Không thể kết nối</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Thiết bị này</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Đã ghép nối</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>So sánh dấu vân tay trên cả hai thiết bị. Chỉ ghép nối nếu chúng giống hệt nhau.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Khớp nhau — ghép nối</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Đã ghép nối với {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Đang chờ thiết bị này chứng minh danh tính…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Thiết bị kia có thể quét mã QR này để xác minh thiết bị này.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Ghép nối với {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Hủy ghép nối</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Ví dụ: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Thẻ #</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Địa chỉ không hợp lệ.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Không có thiết bị Tandelo nào phản hồi tại địa chỉ này.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Thiết bị này: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Nhập địa chỉ</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Wi-Fi của bạn có thể chặn lưu lượng giữa các thiết bị (cách ly điểm truy cập hoặc cách ly máy khách). Hãy tắt tính năng này trong phần cài đặt bộ định tuyến; mạng khách thường bật sẵn tính năng này. VPN hoặc tường lửa cũng có thể chặn Tandelo (cổng {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Các thiết bị không tìm thấy và không kết nối được với nhau</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Hãy kết nối mọi thiết bị vào cùng mạng Wi-Fi, để Tandelo mở trên các thiết bị đó và cho phép truy cập mạng cục bộ. Bạn cũng có thể nhập địa chỉ của thiết bị kia. Nếu cách đó hiệu quả, hãy thêm thiết bị vào mục yêu thích.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Thiết bị này không tìm thấy thiết bị khác</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Khắc phục sự cố</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Danh sách sẽ được xóa. Các tệp đã nhận vẫn được giữ trên thiết bị này.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Mọi trạng thái</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Đã nhận</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Đã gửi</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Đổi thư mục</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Tên hiển thị với các thiết bị lân cận</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Hãy nhập tên thiết bị hợp lệ.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Mọi lượt truyền luôn được mã hóa</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Không thể dùng thư mục này. Hãy chọn một thư mục nằm trong Tệp tải xuống hoặc Tài liệu.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Hỗ trợ qua email</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo không dùng máy chủ nào. Tệp của bạn không bao giờ đi qua hạ tầng của Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Tự động chấp nhận từ thiết bị tin cậy</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Tệp từ các thiết bị bạn đã ghép nối được lưu mà không cần hỏi.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Tạm dừng nhận</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Mọi lượt truyền đến đều bị từ chối.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Hiệu ứng động</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Dùng thư mục của ứng dụng</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Dùng Tệp tải xuống</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Phiên bản {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Xem giấy phép</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Thêm máy chủ</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Trước tiên, hãy thêm một máy chủ khác.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Thêm SMB 2/3, SFTP hoặc HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Thêm máy chủ</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Chứng chỉ của máy chủ không được tin cậy.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Chứng chỉ của máy chủ đã thay đổi. Hãy sửa máy chủ và kiểm tra chứng chỉ trước khi tin cậy lại.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Thiết bị này không thể xác minh máy chủ. Hãy so sánh dấu vân tay với dấu vân tay trên máy chủ của bạn. Chỉ chứng chỉ này mới được chấp nhận.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Tin cậy chứng chỉ này không?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Thư mục trên đám mây</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Trước tiên, hãy kết nối một tài khoản đám mây.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Tên kết nối</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Sao chép lên máy chủ</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Bạn không có quyền đối với thư mục hoặc tệp này.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Tìm máy chủ</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Sửa máy chủ</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Thư mục trống</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Không thể hoàn tất thao tác.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Dấu vân tay SHA256 đã xác minh của khóa máy chủ</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Hãy so sánh với một nguồn đáng tin cậy trước khi lưu</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Từ đám mây</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Tên máy chủ hoặc địa chỉ IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Danh tính máy chủ (dấu vân tay SSH) không khớp. Hãy xác minh trước khi kết nối.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Bắt buộc xác thực chứng chỉ HTTPS.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Tệp chưa được nhận đầy đủ. Hãy thử lại.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Hãy kiểm tra tên, máy chủ, cổng, thư mục chia sẻ hoặc dấu vân tay.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Chọn khóa riêng SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Không thể đọc khóa SSH. Hãy kiểm tra tệp và cụm mật khẩu của khóa.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Cụm mật khẩu của khóa (nếu có)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Khóa SSH đã sẵn sàng</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Mật khẩu mới (để trống nếu muốn giữ nguyên)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Không có máy chủ SMB nào quảng bá trên mạng này.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Chưa kết nối máy chủ nào</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Hãy nhập mật khẩu. Cần nhập lại mật khẩu khi máy chủ hoặc người dùng thay đổi.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Xóa kết nối đã lưu này?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Đường dẫn gốc (tùy chọn)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Máy chủ đã lưu</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Tìm trên máy chủ này</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Một số thư mục chưa được tìm, nên kết quả có thể chưa đầy đủ.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Máy chủ SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Bắt buộc có dấu vân tay khóa máy chủ SSH.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Thư mục chia sẻ SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 yêu cầu ký; nội dung tệp không được mã hóa. Nên dùng SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Bắt buộc mã hóa và ký SMB 3.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Lưu trữ mạng</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Tin cậy</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Không thể kết nối tới máy chủ. Hãy kiểm tra địa chỉ và đảm bảo máy chủ đang bật.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Lên một cấp</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Tài khoản đám mây</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Trước tiên, hãy kết nối một tài khoản đám mây khác.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Sao chép lên đám mây</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Tải xuống / xuất</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Thao tác với tệp</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Không thể truyền cục bộ.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Tên này đã được dùng.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Không thể kết nối tới đám mây. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Không có tệp nào trong thư mục này.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Không tìm thấy OneDrive cho tài khoản này. Hãy đăng nhập vào onedrive.live.com bằng tài khoản này một lần rồi thử lại.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Kết nối với {provider} chưa khả dụng trong phiên bản này.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Chưa khả dụng</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Kết nối trực tiếp bộ nhớ đám mây của riêng bạn từ thiết bị. Không có máy chủ Tandelo nào tham gia.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Gửi tới thiết bị</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Phiên đã hết hạn. Hãy chọn thẻ nhà cung cấp để kết nối lại.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Bộ nhớ đã đầy.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Truyền trên đám mây</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>Đã dùng {size}</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Tự động khi ứng dụng đang mở</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Đồng bộ tự động chỉ chạy khi Tandelo đang mở. Thiết bị nhận vẫn cần chấp thuận.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Tác vụ này đang chạy.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Chia sẻ bảng nhớ tạm</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Đám mây</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID thư mục đám mây (để trống = thư mục gốc)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Đã hoàn tất</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>tệp đã sao chép</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Sửa hồ sơ đồng bộ</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Chưa có hồ sơ đồng bộ</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Chọn một thư mục cục bộ, NAS, tài khoản đám mây hoặc thư viện ảnh trên điện thoại.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Tệp chưa sao chép được</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Không thể đọc hoặc ghi một tệp.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Đường dẫn thư mục (để trống = thư mục gốc)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Từ giờ (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Thư mục cục bộ</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Đang chờ cắm sạc.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Đang chờ Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Hai thư mục không được nằm trong nhau.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Đồng bộ mới</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Hồ sơ đồng bộ mới</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Ngoài khung giờ đã lên lịch.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Không có thiết bị cần thiết ở gần.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Chỉ ảnh và video được cấp quyền; không bao giờ bị xóa khỏi thư viện của bạn.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Hãy cho phép truy cập ảnh trong cài đặt hệ thống.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Ảnh và video</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Thư mục này chứa dữ liệu riêng của ứng dụng nên không thể đồng bộ.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Lượt đồng bộ gần đây</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Xóa hồ sơ đồng bộ này cùng chỉ mục thay đổi của nó? Các tệp vẫn được giữ lại.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Dấu vân tay của thiết bị cần có ở gần (tùy chọn)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Chạy ngay</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Đã bỏ qua</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Đích</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Đồng bộ hai chiều</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Đến giờ (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Hãy chọn thư mục nguồn và thư mục đích khác nhau cùng khung giờ hợp lệ.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>phiên bản</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Chỉ qua Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Tệp đã thêm</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Bất cứ lúc nào</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Mỗi ngày một lần</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Nơi lưu bản sao lưu</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Tần suất</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Mỗi giờ</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Lần sao lưu gần nhất</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Chưa có bản sao lưu</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Trước tiên, hãy thêm một tài khoản đám mây hoặc máy chủ NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Ảnh</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Đang sao lưu…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Trước tiên, hãy chọn nội dung cần sao lưu và nơi lưu.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>6 giờ một lần</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Thư mục Ảnh</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Sao chép ảnh và video mới khi Tandelo đang mở. Nếu tắt tính năng này, các bản sao lưu vẫn được giữ nguyên.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Thời điểm trong ngày</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Sao lưu tự động</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Mỗi tuần một lần</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Nội dung cần sao lưu</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Sao chép thư mục</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Một thư mục trên thiết bị này</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Đã sao chép thư mục</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Sao chép tới</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Chưa nhận được tệp nào</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Cho phép truy cập mọi tệp</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Để gửi cả tệp APK và tài liệu. Tandelo chỉ đọc các tệp này.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Bật quyền này trong phần cài đặt của TV: Ứng dụng &gt; Quản lý ứng dụng đã cài đặt &gt; Tandelo &gt; Quyền.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Không có gì ở đây để gửi.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Phiên bản Android này chỉ hiển thị ảnh, video và nhạc của các ứng dụng khác.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Không tìm thấy ảnh, video hay nhạc nào trên TV này.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Gửi thư mục này</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Bộ nhớ TV</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Bộ nhớ USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Trình chọn tệp của hệ thống</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Dùng các mục đã chọn</translation>
    </message>
</context>
</TS>
